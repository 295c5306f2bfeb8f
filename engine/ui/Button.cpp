#include "engine/ui/Button.h"

#include <algorithm>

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

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Click(); }

}  // namespace engine
