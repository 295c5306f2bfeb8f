// Button: a control that runs its listeners when tapped. Each listener carries the name of the game
// operation it is bound to ("Class.Method", e.g. "ItemPlane.StartLocations"), so tests and the
// automation interface can find a button by what it does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    // Every listener, named or not, in the order it was added.
    Event<> onClick;

    void AddListener(std::string handlerName, std::function<void()> fn);
    void RemoveAllListeners();
    // The operations this button is bound to, in the order they were added, each once.
    std::vector<std::string> HandlerNames() const;

    // What a tap does: runs the listeners when the button is interactable and active. Returns
    // whether it ran them.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::vector<std::string> handlerNames;
};

}  // namespace engine
