/*
 * Breaks styled runs into lines and places their characters in a rect, shrinking the text when it
 * does not fit and a smaller size is allowed. Each BuildScaled pass measures the characters at one
 * scale, cuts them into index spans, evens the lines if asked, places them and reports whether
 * they fit. Build repeats that pass to search for a scale. Heights run upwards from the rect's
 * bottom, so lines are placed from the top down.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr int kFitSteps = 8;
constexpr int kBalanceSteps = 10;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextSettings& settings, Vec2 rectSize,
                             const FontMetrics& metrics) {
    bool fits = true;
    TextLayout whole = BuildScaled(runs, settings, rectSize, metrics, 1.0f, fits);
    if (fits || settings.minFontSize <= 0.0f || settings.minFontSize >= settings.fontSize) return whole;
    // The largest scale that fits, to a part in a few hundred: enough for a label's pixels.
    float low = settings.minFontSize / settings.fontSize;
    // From here low is a scale taken to fit and high one that does not. With sizes 20 and 40 the
    // search runs from 0.5 to 1 and tries 0.75 first.
    float high = 1.0f;
    TextLayout best = BuildScaled(runs, settings, rectSize, metrics, low, fits);
    // Even the smallest size overflows, so the text stays at that size and runs past the rect.
    if (!fits) return best;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        TextLayout tried = BuildScaled(runs, settings, rectSize, metrics, middle, fits);
        if (fits) {
            low = middle;
            best = std::move(tried);
        } else {
            high = middle;
        }
    }
    return best;
}

TextLayout TextLayout::BuildScaled(const std::vector<TextRun>& runs, const TextSettings& settings, Vec2 rectSize,
                                   const FontMetrics& metrics, float scale, bool& fits) {
    std::vector<Pending> chars;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Text::Settings has already put the text scale into fontSize, while a run's own size
        // still needs runScale.
        const float size = (runs[r].size > 0.0f ? runs[r].size * settings.runScale : settings.fontSize) * scale;
        for (char32_t c : utf8::Decode(runs[r].text))
            chars.push_back({c, r, size, c == U'\n' ? 0.0f : metrics.Advance(c, size, runs[r].bold)});
    }
    TextLayout layout;
    fits = true;
    if (chars.empty()) return layout;
    bool brokeWord = false;
    TextSettings scaled = settings;
    // Place takes the height of empty lines from this size, so they must shrink with the rest.
    scaled.fontSize *= scale;
    Spans spans = BreakLines(chars, settings.wrap, rectSize.x, brokeWord);
    // Where a word already breaks at the full width, a narrower one cannot help, so balancing is
    // left out.
    if (settings.balanced && settings.wrap && spans.size() > 1 && !brokeWord) spans = BalancedLines(chars, rectSize.x, spans);
    layout.Place(chars, spans, scaled, rectSize, metrics);
    // A broken word counts as not fitting, so Build goes on to smaller sizes that may keep it
    // whole.
    fits = !brokeWord && layout.Inside(rectSize);
    return layout;
}

bool TextLayout::Inside(Vec2 rectSize) const {
    constexpr float kSlack = 1e-3f;
    float height = 0.0f;
    for (const Line& line : lines) {
        if (line.width > rectSize.x + kSlack) return false;
        height += line.height;
    }
    return height <= rectSize.y + kSlack;
}

// Each span runs from its first character up to, not including, its end; the newline or space a
// line breaks at is in no span. With advances of 10 and a width of 30, "ab cd" overflows at "c"
// and gives spans 0 to 2 and 3 to 5.
TextLayout::Spans TextLayout::BreakLines(const std::vector<Pending>& chars, bool wrap, float width, bool& brokeWord) {
    Spans spans;
    std::size_t start = 0;
    std::size_t lastSpace = kNone;
    float x = 0.0f;
    auto endLine = [&](std::size_t end, std::size_t next) {
        spans.emplace_back(start, end);
        start = next;
        lastSpace = kNone;
        x = 0.0f;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Pending& c = chars[i];
        if (c.codePoint == U'\n') {
            endLine(i, i + 1);
            continue;
        }
        bool skip = false;
        // Requiring i > start gives every wrapped line at least one character, so the loop ends
        // even at zero width. It loops because a word moved down may still be too wide with this
        // character.
        while (wrap && i > start && x + c.advance > width) {
            if (c.codePoint == U' ') {
                endLine(i, i + 1);  // the space the line breaks at is dropped
                skip = true;
                break;
            }
            if (lastSpace != kNone) {
                endLine(lastSpace, lastSpace + 1);  // the word so far moves down with this character
                for (std::size_t k = start; k < i; ++k) x += chars[k].advance;
            } else {
                endLine(i, i);  // a word wider than the line breaks where it overflows
                brokeWord = true;
            }
        }
        if (skip) continue;
        if (c.codePoint == U' ') lastSpace = i;
        x += c.advance;
    }
    // Added even when empty, so a text ending in a newline gets a last empty line.
    spans.emplace_back(start, chars.size());
    return spans;
}

// Searches for the narrowest width that needs no more lines than the full width and breaks no
// word, which pulls the lines towards equal length. Three lines at 300 search from 100 to 300,
// trying 200 first. If no narrower width passes, the original spans stand.
TextLayout::Spans TextLayout::BalancedLines(const std::vector<Pending>& chars, float width, const Spans& atWidth) {
    Spans best = atWidth;
    float low = width / static_cast<float>(atWidth.size());
    float high = width;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        bool brokeWord = false;
        Spans tried = BreakLines(chars, true, middle, brokeWord);
        if (!brokeWord && tried.size() <= atWidth.size()) {
            high = middle;
            best = std::move(tried);
        } else {
            low = middle;
        }
    }
    return best;
}

void TextLayout::Place(const std::vector<Pending>& chars, const Spans& spans, const TextSettings& settings, Vec2 rectSize,
                       const FontMetrics& metrics) {
    for (const auto& [first, last] : spans) {
        Line line;
        float tallest = 0.0f;
        for (std::size_t k = first; k < last; ++k) {
            tallest = std::max(tallest, metrics.LineHeight(chars[k].size));
            line.width += chars[k].advance;
        }
        if (first == last) tallest = metrics.LineHeight(settings.fontSize);  // an empty line keeps its height
        line.height = tallest * settings.lineSpacing;
        lines.push_back(line);
    }
    float total = 0.0f;
    for (const Line& line : lines) total += line.height;

    // In a rect 100 tall, 60 of text set to the middle starts at 80, leaving 20 above and below.
    // Text taller than the rect makes the spare height negative and spills over both ends equally.
    float top = rectSize.y - (rectSize.y - total) * VerticalFraction(settings.alignment);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        const auto [first, last] = spans[l];
        line.top = top;
        line.firstGlyph = glyphs.size();
        float x = (rectSize.x - line.width) * HorizontalFraction(settings.alignment);
        for (std::size_t k = first; k < last; ++k) {
            const Pending& c = chars[k];
            // The box takes the full line height, so a tap above a small character still finds it.
            // The run index refers to the runs given to Build.
            glyphs.push_back({c.codePoint, c.run, c.size, {{x, top - line.height}, {x + c.advance, top}}});
            x += c.advance;
        }
        line.glyphCount = glyphs.size() - line.firstGlyph;
        top -= line.height;
    }
}

// The pointer is into this layout's own glyphs, so it must not outlive the layout. Where boxes
// overlap, the earlier character wins.
const TextLayout::Glyph* TextLayout::GlyphAt(Vec2 point) const {
    for (const Glyph& glyph : glyphs)
        if (glyph.box.Contains(point)) return &glyph;
    return nullptr;
}

}  // namespace engine
