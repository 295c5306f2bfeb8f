/*
 * Turns pointer positions and set values into one constrained value and places the fill and handle
 * by their anchors. Pointer input ends in the same Set as SetValue, so taps and drags notify
 * listeners just as code does.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/UiLayout.h"

namespace engine {

float Slider::Constrain(float raw) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // NaN compares false with both limits, so it is caught before the clamp.
    if (std::isnan(raw)) return low;
    const float clamped = Clamp(raw, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, Value());
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::Set(float newValue, bool notify) {
    const float constrained = Constrain(newValue);
    if (constrained == Value()) return;
    value = constrained;
    UpdateVisuals();
    // Stored and drawn first, so a listener that reads the slider sees the new value.
    if (notify) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    eventData.useDragThreshold = false;  // the thumb follows the finger from the first pixel
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const UiRect rect = UiLayout::WorldRect(GetNode());
    // A rect with no width would divide by zero below.
    if (rect.Width() <= 0.0f) return;
    const Vec2 point = UiLayout::ScreenToCanvas(GetNode(), eventData.position);
    // With a rect from x 100, 200 wide, a point at 150 gives 0.25; on a range of 0 to 10 that is
    // 2.5, or 3 with wholeNumbers.
    SetNormalizedValue(Clamp01((point.x - rect.min.x) / rect.Width()));
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (fillRect) {
        RectData& rect = fillRect->EnsureRect();
        rect.anchorMin.x = 0.0f;
        rect.anchorMax.x = normalized;
    }
    if (handleRect) {
        RectData& rect = handleRect->EnsureRect();
        rect.anchorMin.x = normalized;
        rect.anchorMax.x = normalized;
    }
}

}  // namespace engine
