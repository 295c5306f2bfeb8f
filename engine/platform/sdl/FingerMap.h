// FingerMap: hands out the small finger numbers that engine::Input speaks (0, 1, 2...) for the
// wide ids that pointer sources use (SDL's touch device and finger ids, the mouse, synthetic
// fingers). A finger going down takes the smallest free number, so the first finger of a gesture
// is 0 (and reads as the mouse, as on a phone) and the next one 1.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class FingerMap {
public:
    static constexpr int kMaxFingers = 16;

    // A pointer as its source names it.
    struct Key {
        enum class Source { Mouse, Touch, Synthetic };
        Source source = Source::Touch;
        std::int64_t device = 0;
        std::int64_t id = 0;
        bool operator==(const Key&) const = default;
    };

    // The smallest free number for a finger going down; none when every number is taken or the
    // key is already down (a repeated down keeps its number and is not handed a second).
    std::optional<int> Press(const Key& key);
    // Only `wanted`, when it is free (the mouse must be finger 0 or nothing).
    std::optional<int> PressAs(const Key& key, int wanted);
    std::optional<int> Find(const Key& key) const;
    // The number the key held, now free again.
    std::optional<int> Release(const Key& key);
    bool IsTaken(int finger) const;
    int Count() const { return static_cast<int>(held.size()); }

private:
    struct Held {
        Key key;
        int finger;
    };

    std::vector<Held> held;
};

}  // namespace engine
