// InputManager: turns a pointer held on its UI element into a per-frame drag vector for the globe,
// and moves a small cursor with the primary pointer, pulsing it on each press.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerUpHandler.h"

namespace skyroutes {

class InputManager : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static inline engine::Ref<InputManager> instance;

    std::optional<engine::PointerEventData> eventData;  // the pointer held on the element, if any
    engine::Ref<engine::Node> cursor;                   // child 0 of the element
    engine::Vec2 startedPos{0.0f};
    engine::Vec2 delta{0.0f};
    engine::Vec2 input{0.0f};  // delta / maxDistance, each component in -1 .. 1
    float maxDistance = 100.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& _eventData) override;
    void OnPointerUp(engine::PointerEventData& _eventData) override;

private:
    void MoveCursorTo(engine::Vec2 screenPixels);
    void PulseCursor();
    // Where the held pointer is now.
    engine::Vec2 HeldPointerPosition() const;
};

}  // namespace skyroutes
