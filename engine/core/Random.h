// Random: the one seedable generator of the game (xoshiro128**), so a seed replays a run exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void SetSeed(std::uint32_t seed);
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // A float in [0, 1].
    static float Value();

private:
    static std::uint32_t Next();
    static inline std::uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

}  // namespace engine
