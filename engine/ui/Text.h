// Text: a label drawn inside its node's rect. The string may carry rich-text tags (<b>, <i>,
// <color=#RRGGBB>, <size=N>, <link="id">...</link>, see RichText); GetText gives it back as it was
// set. Layout wraps words inside the rect with the default FontMetrics, and LinkAt finds which
// link lies under a tap.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"

namespace engine {

class Text : public Graphic {
public:
    float fontSize = 40.0f;                   // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                         // words wrap at the rect's width; false: lines run past it
    bool richText = true;                     // false: tags are shown as typed
    float lineSpacing = 1.0f;                 // multiplies the font's line height
    float minFontSize = 0.0f;                 // above 0: shrinks to fit its rect, not below this
    // The sizes above are the text's at the default text size; it is drawn at them times the
    // TextScale, so a larger text size never shrinks back below its own smallest size scaled.
    bool balanced = false;                    // wrapped lines as even as their number allows

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    // The styled runs of the text (one plain run when rich text is off).
    const std::vector<TextRun>& Runs() const;
    // The text as shown, without tags.
    std::string PlainText() const;
    // The settings it lays out with: its sizes times the text scale.
    TextSettings Settings() const;
    // The characters placed in the node's rect, in its own units from its bottom-left corner.
    TextLayout Layout() const;
    // The height the text takes at the rect's width.
    float PreferredHeight() const;
    // The width of its widest line when nothing wraps; kept until the text, its size, the text
    // scale or the default font metrics change, so asking every frame costs nothing.
    float PreferredWidth() const;

    // The run whose character lies under a point in canvas units, or nothing.
    std::optional<std::size_t> RunAt(Vec2 canvasPoint) const;
    // The id of the link under a point in canvas units (or screen pixels); empty when none.
    std::string LinkAt(Vec2 canvasPoint) const;
    std::string LinkAtScreen(Vec2 screenPixels) const;

private:
    std::string text;
    mutable std::vector<TextRun> runs;
    mutable bool runsStale = true;
    mutable bool runsRich = true;  // richText as it was when runs were parsed
    // PreferredWidth as last measured, and what it was measured with.
    struct MeasuredWidth {
        float width = 0.0f;
        float fontSize = 0.0f;
        float textScale = 0.0f;
        bool richText = true;
        const FontMetrics* metrics = nullptr;
    };
    mutable MeasuredWidth measured;
    mutable bool widthStale = true;
};

}  // namespace engine
