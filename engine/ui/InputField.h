// InputField: a one-line text box. A tap focuses it (it becomes the selected control); while
// focused it takes the text typed through engine::Input, a backspace removes the last character,
// and return or a tap elsewhere ends the edit. The character limit counts characters, not bytes.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/DeselectHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/SelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public DeselectHandler {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Text> placeholder;    // shown instead while the text is empty
    int characterLimit = 0;   // 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string value);
    bool IsFocused() const { return focused; }
    void Focus();
    // Text typed into the field while it is focused, as the keyboard's reaches it each frame:
    // characters up to the limit, backspace, and return, which ends the edit.
    void TypeText(const std::string& typed);

    void Start() override { UpdateLabels(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override { focused = true; }
    void OnDeselect() override;

private:
    // Applies this frame's typed text; true when return was pressed.
    bool Type(std::string& edited, const std::string& typed) const;
    void UpdateLabels();

    std::string text;
    bool focused = false;
};

}  // namespace engine
