// TextScale: the player's text size, one factor that every Text multiplies its sizes by (its own,
// its smallest shrink-to-fit size and the sizes its rich-text tags set). Texts read it each time
// they are laid out, and ScalesWithText keeps the boxes made for them in step, so a change shows
// in the next frame without rebuilding a screen.
#pragma once

namespace engine {

class TextScale {
public:
    static constexpr int kDefaultPercent = 100;
    // Outside these a text could not be laid out on a phone at all; such a value is refused.
    static constexpr int kSmallestPercent = 50;
    static constexpr int kLargestPercent = 300;

    // Sets the scale in per cent; a value out of range is refused with a log line, and the scale
    // stays as it was.
    static void Set(int percent);
    static int Percent() { return percent; }
    static float Factor() { return static_cast<float>(percent) / 100.0f; }

private:
    static inline int percent = kDefaultPercent;
};

}  // namespace engine
