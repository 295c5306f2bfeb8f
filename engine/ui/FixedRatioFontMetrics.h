// FixedRatioFontMetrics: every character as wide as a fixed share of the font size, every line a
// fixed multiple of it. Deterministic, so layouts in tests can be worked out by hand.
#pragma once

#include "engine/ui/FontMetrics.h"

namespace engine {

class FixedRatioFontMetrics : public FontMetrics {
public:
    static constexpr float kAdvanceRatio = 0.5f;
    static constexpr float kLineHeightRatio = 1.2f;

    explicit FixedRatioFontMetrics(float advance = kAdvanceRatio, float lineHeight = kLineHeightRatio)
        : advanceRatio(advance), lineHeightRatio(lineHeight) {}

    float Advance(char32_t /*codePoint*/, float fontSize, bool /*bold*/) const override {
        return fontSize * advanceRatio;
    }
    float LineHeight(float fontSize) const override { return fontSize * lineHeightRatio; }

private:
    float advanceRatio;
    float lineHeightRatio;
};

}  // namespace engine
