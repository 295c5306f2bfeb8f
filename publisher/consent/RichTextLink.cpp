// RichTextLink: the glyph under the tap names its run; the link's text is that run with its
// neighbours inside the same link, as styles inside a link split it into several runs.
#include "publisher/consent/RichTextLink.h"

#include "engine/ui/UiLayout.h"

namespace publisher {

std::optional<RichTextLink> RichTextLink::At(const engine::Text& label, engine::Vec2 screenPixels) {
    const engine::Node& node = label.GetNode();
    const engine::Vec2 scale = engine::UiLayout::CanvasScale(node);
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    const engine::Vec2 point = engine::UiLayout::ScreenToCanvas(node, screenPixels);
    const engine::TextLayout layout = label.Layout();
    const engine::TextLayout::Glyph* glyph = layout.GlyphAt((point - engine::UiLayout::WorldRect(node).min) / scale);
    if (!glyph) return std::nullopt;
    const auto& runs = label.Runs();
    const std::string& id = runs[glyph->run].link;
    if (id.empty()) return std::nullopt;
    std::size_t first = glyph->run, last = glyph->run;
    while (first > 0 && runs[first - 1].link == id) --first;
    while (last + 1 < runs.size() && runs[last + 1].link == id) ++last;
    RichTextLink link{"", id};
    for (std::size_t i = first; i <= last; ++i) link.text += runs[i].text;
    return link;
}

}  // namespace publisher
