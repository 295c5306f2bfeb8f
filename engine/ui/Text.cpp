/*
 * Parses the string into styled runs, lays them out in the node's rect, and answers size and hit
 * questions from the result. SetText only marks the runs and the measured width stale; each is
 * worked out again when next asked for. Layout is built anew on each call, so heights and hit
 * tests cost a full layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    runsStale = true;
    widthStale = true;
}

const std::vector<TextRun>& Text::Runs() const {
    // richText is a plain field that can change without SetText, so its value at the last parse is
    // compared too. The reference returned is to the cache, which a later parse overwrites.
    if (!runsStale && runsRich == richText) return runs;
    if (richText) {
        runs = RichText::Parse(text);
    } else {
        runs.clear();
        if (!text.empty()) runs.emplace_back().text = text;
    }
    runsStale = false;
    runsRich = richText;
    return runs;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : Runs()) plain += run.text;
    return plain;
}

TextSettings Text::Settings() const {
    const float scale = TextScale::Factor();
    return {fontSize * scale, alignment, wrap, lineSpacing, minFontSize * scale, scale};
}

TextLayout Text::Layout() const {
    TextSettings settings = Settings();
    settings.balanced = balanced;
    return TextLayout::Build(Runs(), settings, UiLayout::LocalSize(GetNode()));
}

float Text::PreferredHeight() const {
    const TextLayout layout = Layout();
    float height = 0.0f;
    for (const TextLayout::Line& line : layout.Lines()) height += line.height;
    return height;
}

float Text::PreferredWidth() const {
    const FontMetrics& metrics = FontMetrics::Default();
    const float scale = TextScale::Factor();
    // These fields have no setters to mark the width stale, so each is compared with what it was
    // at the last measuring.
    if (!widthStale && measured.fontSize == fontSize && measured.textScale == scale && measured.richText == richText &&
        measured.metrics == &metrics)
        return measured.width;
    TextSettings oneLine = Settings();
    oneLine.wrap = false;
    oneLine.minFontSize = 0.0f;  // the width at its own size, not shrunk to the empty rect measured in
    // With wrapping off the zero rect breaks no lines, but newlines still do, hence the search for
    // the widest.
    const TextLayout layout = TextLayout::Build(Runs(), oneLine, Vec2(0.0f), metrics);
    float widest = 0.0f;
    for (const TextLayout::Line& line : layout.Lines()) widest = std::max(widest, line.width);
    measured = {widest, fontSize, scale, richText, &metrics};
    widthStale = false;
    return widest;
}

std::optional<std::size_t> Text::RunAt(Vec2 canvasPoint) const {
    const UiRect rect = UiLayout::WorldRect(GetNode());
    const Vec2 scale = UiLayout::CanvasScale(GetNode());
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    const TextLayout layout = Layout();
    // The layout works in the node's own units from its bottom-left corner, so the point is
    // shifted and unscaled first. The glyph belongs to this local layout; only its run index
    // leaves.
    const TextLayout::Glyph* glyph = layout.GlyphAt((canvasPoint - rect.min) / scale);
    if (!glyph) return std::nullopt;
    return glyph->run;
}

std::string Text::LinkAt(Vec2 canvasPoint) const {
    const std::optional<std::size_t> run = RunAt(canvasPoint);
    return run ? Runs()[*run].link : std::string();
}

std::string Text::LinkAtScreen(Vec2 screenPixels) const {
    return LinkAt(UiLayout::ScreenToCanvas(GetNode(), screenPixels));
}

}  // namespace engine
