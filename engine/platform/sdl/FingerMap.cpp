// FingerMap: a short list searched linearly; a hand has few fingers.
#include "engine/platform/sdl/FingerMap.h"

#include <algorithm>

namespace engine {

// Keeps one entry per key that is down, each with a distinct number below kMaxFingers. Press picks
// a number and leaves the insertion to PressAs; Release removes the entry, which is all it takes
// to free the number.
std::optional<int> FingerMap::Press(const Key& key) {
    if (Find(key)) return std::nullopt;
    // Counting from 0 fills gaps: with 0 and 1 held, releasing 0 gives the next finger 0, not 2.
    for (int finger = 0; finger < kMaxFingers; ++finger)
        if (!IsTaken(finger)) return PressAs(key, finger);
    return std::nullopt;
}

std::optional<int> FingerMap::PressAs(const Key& key, int wanted) {
    // Refusing a held key or number here keeps both unique.
    if (Find(key) || IsTaken(wanted) || wanted < 0 || wanted >= kMaxFingers) return std::nullopt;
    held.push_back({key, wanted});
    return wanted;
}

std::optional<int> FingerMap::Find(const Key& key) const {
    auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.key == key; });
    if (it == held.end()) return std::nullopt;
    return it->finger;
}

std::optional<int> FingerMap::Release(const Key& key) {
    auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.key == key; });
    if (it == held.end()) return std::nullopt;
    const int finger = it->finger;
    held.erase(it);
    return finger;
}

bool FingerMap::IsTaken(int finger) const {
    return std::any_of(held.begin(), held.end(), [finger](const Held& h) { return h.finger == finger; });
}

}  // namespace engine
