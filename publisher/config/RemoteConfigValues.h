// RemoteConfigValues: the ad-pacing values of the remote configuration, copied here once they are
// activated. Nothing persists them: every launch starts from zero until a fetch succeeds.
#pragma once

#include <cstdint>

namespace publisher {

struct RemoteConfigValues {
    static inline double int_sessions_grace = 0;
    static inline double int_grace_time = 0;  // seconds
    static inline std::int64_t int_grace_level = 0;
    static inline double cooldown_between_INTs = 0;  // seconds
    static inline double cooldown_after_RVs = 0;     // seconds
    static inline bool show_int_if_fail = false;
    static inline bool int_in_stage = false;
};

}  // namespace publisher
