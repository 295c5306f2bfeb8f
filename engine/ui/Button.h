// Button: a control that runs its listeners when tapped. Each listener carries the name of the game
// operation it is bound to ("Class.Method", e.g. "ItemPlane.StartLocations"), so tests and the
// automation interface can find a button by what it does.
//
// Every button shows its state on its target graphic: pressed (from the finger going down until it
// comes up or a drag takes it) it shrinks to 95 % and darkens in the frame the touch arrives;
// while it is not interactable it is drawn dimmed, and its disabled mark, if it has one (a caption
// or a sign that says why), is shown, so the state is not told by colour alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1.0f};
    // Darker but still opaque, so a dimmed button never lets what lies behind it through.
    static constexpr Color kDisabledTint{0.5f, 0.5f, 0.55f, 1.0f};

    // Every listener, named or not, in the order it was added.
    Event<> onClick;
    // The graphic that shows the state; null: the graphic on the button's own node.
    Ref<Graphic> targetGraphic;
    // Shown exactly while the button is not interactable; anywhere in the tree.
    Ref<Node> disabledMark;

    void AddListener(std::string handlerName, std::function<void()> fn);
    void RemoveAllListeners();
    // The operations this button is bound to, in the order they were added, each once.
    std::vector<std::string> HandlerNames() const;

    // What a tap does: runs the listeners when the button is interactable and active. Returns
    // whether it ran them.
    bool Click();
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void LateUpdate() override { ShowState(); }
    void OnDisable() override;

private:
    Graphic* Target() const;
    void Release();
    // Tints the target graphic and shows the disabled mark for the current state.
    void ShowState() const;

    std::vector<std::string> handlerNames;
    bool pressed = false;
    Vec3 restScale{1.0f};  // the node's scale when the press began
};

}  // namespace engine
