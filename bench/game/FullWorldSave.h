// FullWorldSave: the store of a player far into the game: every city of a world unlocked, the
// tutorial done, and a plane bought for every unlocked airport, each in the air towards the next
// airport, as the flights-in-progress record and the airports' save cycle leave it at a close.
#pragma once

#include <span>

#include "app/content/City.h"

namespace skyroutes::bench {

struct FullWorldSave {
    // Longer than any measurement, so that no plane lands while frames are timed.
    static constexpr float kSecondsLeft = 1.0e6f;

    // Writes the save for a world of these cities into the main store; the planes' count.
    static int Write(std::span<const content::City> cities);
    // The seconds of play after the scene's load by which every saved flight is under way again.
    static double ResumeSeconds(int planes);
};

}  // namespace skyroutes::bench
