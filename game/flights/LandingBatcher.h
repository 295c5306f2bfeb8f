// LandingBatcher: groups the landings foreseen for a pause into batches as the paused time passes.
// A batch is the landings within kBatchSeconds of its first; it closes when that time is up, so
// planes sent out together make one notice and the first landing is not kept waiting long.
#pragma once

#include <cstddef>
#include <vector>

namespace skyroutes {

class LandingBatcher {
public:
    // Planes sent out together land spread over a few seconds to a minute: half a minute gathers
    // most of them into one batch.
    static constexpr float kBatchSeconds = 30.0f;

    struct Landing {
        float at;  // seconds into the pause
        int coins;
    };
    struct Batch {
        int planes = 0;
        int coins = 0;
    };

    // The landings ahead, in any order; what was foreseen before is forgotten.
    void Expect(std::vector<Landing> landings);
    void Clear();
    // `seconds` more of the pause; the batches that closed in them, oldest first.
    std::vector<Batch> Follow(float seconds);

private:
    void Join(const Landing& landing);
    void Close(std::vector<Batch>& closed);

    std::vector<Landing> ahead;  // soonest first
    std::size_t next = 0;        // the first of `ahead` not landed yet
    float paused = 0.0f;         // seconds into the pause
    Batch open;                  // the batch gathering landings, when its planes are above 0
    float openEnds = 0.0f;
};

}  // namespace skyroutes
