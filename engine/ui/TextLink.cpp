// TextLink: links found from the label's runs, characters placed by its layout; canvas units
// and screen pixels go through the label's canvas, as a tap's position does.
#include "engine/ui/TextLink.h"

#include "engine/ui/UiLayout.h"

namespace engine {

// Widens from `run` in both directions while the neighbour carries the same id, so any run of a
// link gives the same result. With ids "", "a", "a", "b", starting at run 1 or 2 gives first 1 and
// last 2.
TextLink TextLink::Around(const std::vector<TextRun>& runs, std::size_t run) {
    const std::string& id = runs[run].link;
    std::size_t first = run, last = run;
    while (first > 0 && runs[first - 1].link == id) --first;
    while (last + 1 < runs.size() && runs[last + 1].link == id) ++last;
    TextLink link{id, "", first, last};
    for (std::size_t i = first; i <= last; ++i) link.text += runs[i].text;
    return link;
}

std::vector<TextLink> TextLink::All(const Text& label) {
    const std::vector<TextRun>& runs = label.Runs();
    std::vector<TextLink> links;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (runs[run].link.empty()) continue;
        links.push_back(Around(runs, run));
        // Jumps to the link's last run; the loop's own increment then steps past it, so a link
        // split into several runs is listed once.
        run = links.back().lastRun;
    }
    return links;
}

std::optional<TextLink> TextLink::At(const Text& label, Vec2 screenPixels) {
    const std::optional<std::size_t> run = label.RunAt(UiLayout::ScreenToCanvas(label.GetNode(), screenPixels));
    if (!run || label.Runs()[*run].link.empty()) return std::nullopt;
    return Around(label.Runs(), *run);
}

std::vector<Vec2> TextLink::ScreenPoints(const Text& label) const {
    const Node& node = label.GetNode();
    const Vec2 origin = UiLayout::WorldRect(node).min;
    const Vec2 scale = UiLayout::CanvasScale(node);
    // Held in a local because Glyphs() returns a reference into the layout, which must outlive the
    // loop.
    const TextLayout layout = label.Layout();
    std::vector<Vec2> points;
    // Glyph boxes are in the rect's unscaled units from its corner: with origin 100 and scale 2, a
    // centre at 10 lands at 120.
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        if (glyph.run >= firstRun && glyph.run <= lastRun)
            points.push_back(UiLayout::CanvasToScreen(node, origin + glyph.box.Center() * scale));
    return points;
}

}  // namespace engine
