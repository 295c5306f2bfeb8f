#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

void Button::AddListener(std::string handlerName, std::function<void()> fn) {
    if (!fn) return;
    onClick.Add(std::move(fn));
    if (handlerName.empty()) return;
    if (std::find(handlerNames.begin(), handlerNames.end(), handlerName) == handlerNames.end())
        handlerNames.push_back(std::move(handlerName));
}

void Button::RemoveAllListeners() {
    onClick.RemoveAll();
    handlerNames.clear();
}

std::vector<std::string> Button::HandlerNames() const { return handlerNames; }

bool Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

// Shown at once, not at the frame's end, so the press is in the picture of the frame it came in.
void Button::OnPointerDown(PointerEventData& /*eventData*/) {
    if (pressed || !IsInteractable()) return;
    pressed = true;
    restScale = GetNode().LocalScale();
    GetNode().SetLocalScale(restScale * kPressedScale);
    ShowState();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/) { Release(); }

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Click(); }

// A button hidden mid-press (its panel closed by the tap) comes back at rest.
void Button::OnDisable() {
    Release();
    ShowState();
}

void Button::Release() {
    if (!pressed) return;
    pressed = false;
    GetNode().SetLocalScale(restScale);
    ShowState();
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.Get() : GetNode().GetComponent<Graphic>(); }

void Button::ShowState() const {
    const bool usable = IsInteractable();
    if (disabledMark) disabledMark->SetActive(!usable);
    Graphic* target = Target();
    if (!target) return;
    if (pressed) target->tint = kPressedTint;
    else target->tint = usable ? Color::White() : kDisabledTint;
}

}  // namespace engine
