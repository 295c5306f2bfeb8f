// Slider: a control for a value between min and max, set by tapping or dragging along its rect
// (left is min, right is max). With wholeNumbers it moves in steps of one.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<Node> fillRect;    // stretched from the left to the value
    Ref<Node> handleRect;  // anchored at the value
    Event<float> onValueChanged;

    // The value, kept inside the range and rounded to a whole number when asked for.
    float Value() const { return Constrain(value); }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // Where the value lies in the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(LerpUnclamped(minValue, maxValue, normalized)); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }

private:
    float Constrain(float raw) const;
    void Set(float newValue, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float value = 0.0f;
};

}  // namespace engine
