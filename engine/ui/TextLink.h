// TextLink: one link of a rich-text label: its id, the text it shows and the runs it spans. Styles
// inside a link split it into several runs; neighbouring runs of one id make one link.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextLink {
    std::string id;
    std::string text;  // as shown, tags removed
    std::size_t firstRun = 0;
    std::size_t lastRun = 0;

    // Every link of the label, in reading order.
    static std::vector<TextLink> All(const Text& label);
    // The link under a point in screen pixels, or nothing when the point is on no link.
    static std::optional<TextLink> At(const Text& label, Vec2 screenPixels);
    // The middle of each character of the link in screen pixels, first to last; empty when none
    // of them is laid out (a rect too small to hold any).
    std::vector<Vec2> ScreenPoints(const Text& label) const;

private:
    // The link that holds run `run`, which must lie in a link.
    static TextLink Around(const std::vector<TextRun>& runs, std::size_t run);
};

}  // namespace engine
