/*
 * Advances one shared 128-bit state and maps its 32-bit outputs to integer and float ranges.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
}  // namespace

void Random::SetSeed(std::uint32_t seed) {
    std::uint64_t x = seed;
    // Spreads the seed over all four words, since a state of only zeros would produce zeros
    // forever.
    for (auto& s : state) s = SplitMix(x);
}

std::uint32_t Random::Next() {
    const std::uint32_t result = Rotl(state[1] * 5, 7) * 9;
    // Taken before the xors below change state[1]; the order of these steps defines the sequence a
    // seed replays.
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span can exceed an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; 0xFFFFFF gives exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF); }

float Random::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * Value(); }

}  // namespace engine
