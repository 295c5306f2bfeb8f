// TextExpander: a description that opens to show more: the expand button turns, the longer text
// appears beneath it, with a legitimate-interest switch and a partner block where the template
// asks for them; pressing again closes it and removes what was added.
// Spelt so on purpose (bindings, records and scripts use them): `Toogle` in names.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/consent/ToogleType.h"

namespace publisher {

class TextExpander : public engine::Component {
public:
    static constexpr const char* kNewLine = " \r\n \r\n";
    static constexpr float kExpandedButtonDegrees = -90.0f;

    ToogleType legitimateToogleType = ToogleType::Dedault;
    bool isDescriptionFromNewLine = false;
    bool isNeedToCreateLegitimateToogle = false;
    engine::Template toogleControllerPrefab;
    std::string expandedText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> expandButton;
    engine::Template partnersInfo;  // may be empty
    engine::Template expandedTextPrefab;
    engine::Ref<engine::Node> currentExpandedText;
    engine::Ref<engine::Node> currentLegitimateToogle;
    engine::Ref<engine::Node> currentPartnersInfo;
    std::string startText;
    bool isExpanded = false;

    void Start() override;
    void OnExpandButtonPressed();

private:
    void Expand();
    void Collapse();
    engine::Node* CreateExpandedText();
    engine::Node* CreateLegitimateToogle();
    engine::Node* CreatePartnersInfo();
    void TurnButton(float degrees);
};

}  // namespace publisher
