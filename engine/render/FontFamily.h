// FontFamily: a regular and a bold face laid out as one font, and the FontMetrics the UI lays text
// out with once a renderer draws real glyphs (so wrapping and link taps match what is drawn).
#pragma once

#include <memory>

#include "engine/render/Font.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

class FontFamily : public FontMetrics {
public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // A missing bold face falls back to the regular one.
    FontFamily(std::shared_ptr<const Font> regularFace, std::shared_ptr<const Font> boldFace);

    // DejaVu Sans, by its Debian path, else wherever fontconfig's fc-match finds it; loaded once
    // per process. Null, logged, when there is no regular face.
    static std::shared_ptr<const FontFamily> DejaVuSans();

    const Font& Face(bool bold) const { return bold ? *boldFace : *regularFace; }

    float Advance(char32_t codePoint, float fontSize, bool bold) const override {
        return Face(bold).Advance(codePoint, fontSize);
    }
    float LineHeight(float fontSize) const override { return regularFace->LineHeight(fontSize); }
    // How far below a line's top its baseline lies, as a share of the line's height.
    float BaselineRatio() const { return regularFace->Ascent(1.0f) / regularFace->LineHeight(1.0f); }

private:
    std::shared_ptr<const Font> regularFace;
    std::shared_ptr<const Font> boldFace;
};

}  // namespace engine
