// TweenId: a slot in the tween pool and the generation of the tween that held it, so a handle
// kept past its tween's death reads as stale instead of reaching the slot's next tween.
#pragma once

#include <cstdint>

namespace engine {

struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no tween

    bool Valid() const { return generation != 0; }
    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
