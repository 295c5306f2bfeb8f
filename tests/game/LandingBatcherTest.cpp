// Landing notices: the landings foreseen for a pause gathered into one batch per half minute from
// each batch's first landing, closed when that time is up, and the notice's text.
#include <gtest/gtest.h>

#include <vector>

#include "game/flights/LandingBatcher.h"
#include "game/flights/LandingNotices.h"

namespace skyroutes {
namespace {

using Landing = LandingBatcher::Landing;

// Each test hands a batcher the landings foreseen for a pause, lets simulated time pass in steps
// and checks which batches come back closed. Expect gives the batcher its landings and must come
// first; each call of its Follow then moves the time on and returns the batches whose half minute
// ran out in that step. The free function Follow wraps this loop around a fresh batcher for the
// table of cases. The other batcher test drives one object by hand, since it needs a second Expect
// on the same batcher.
struct Noticed {
    float at;  // seconds into the pause when the batch closed
    int planes;
    int coins;
};

// Follows a pause in steps of `step` seconds for `seconds`; every batch with when it closed.
std::vector<Noticed> Follow(std::vector<Landing> landings, float seconds, float step) {
    LandingBatcher batcher;
    batcher.Expect(std::move(landings));
    std::vector<Noticed> noticed;
    // The small margin stops rounding in the summed t from adding one step too many. A step longer
    // than the whole span still runs once: 120 seconds in steps of 200 make a single step that
    // ends at t = 200.
    for (float t = 0.0f; t < seconds - 1e-3f;) {
        t += step;
        // A batch is stamped with the end of the step it closed in, so two batches closed by one
        // long step carry the same time.
        for (const LandingBatcher::Batch& batch : batcher.Follow(step)) noticed.push_back({t, batch.planes, batch.coins});
    }
    return noticed;
}

TEST(LandingBatcher, LandingsWithinHalfAMinuteOfTheFirstMakeOneBatchNoticedWhenTheHalfMinuteIsUp) {
    struct Case {
        const char* name;
        std::vector<Landing> landings;
        float step;
        std::vector<Noticed> expected;
    };
    // The first landing fixes the closing time: landings at 5 and 36 close at 35 and 66, as 36
    // lies past the first window, while one at 35 still counts. A landing at -3 is taken as 0,
    // which gives 30 and not 27. In the last case the second batch would close at 530, past the
    // 120 seconds followed.
    const std::vector<Case> cases = {
        {"none in the air", {}, 1.0f, {}},
        {"one plane", {{10.0f, 34}}, 1.0f, {{40.0f, 1, 34}}},
        {"two together, in any order", {{12.0f, 34}, {5.0f, 34}}, 1.0f, {{35.0f, 2, 68}}},
        {"the second just inside the half minute", {{5.0f, 10}, {35.0f, 20}}, 1.0f, {{35.0f, 2, 30}}},
        {"the second just past it starts a batch of its own", {{5.0f, 10}, {36.0f, 20}}, 1.0f,
         {{35.0f, 1, 10}, {66.0f, 1, 20}}},
        {"already landed counts from the start of the pause", {{-3.0f, 7}, {0.0f, 8}}, 1.0f, {{30.0f, 2, 15}}},
        {"one long step closes each batch before the next starts", {{5.0f, 10}, {50.0f, 20}, {60.0f, 30}}, 200.0f,
         {{200.0f, 1, 10}, {200.0f, 2, 50}}},
        {"one still in the air at the end", {{5.0f, 10}, {500.0f, 20}}, 1.0f, {{35.0f, 1, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Noticed> noticed = Follow(c.landings, 120.0f, c.step);
        // An assertion, as the loop below indexes the expected list by the same i.
        ASSERT_EQ(noticed.size(), c.expected.size());
        for (std::size_t i = 0; i < noticed.size(); ++i) {
            EXPECT_NEAR(noticed[i].at, c.expected[i].at, 1e-3f) << i;
            EXPECT_EQ(noticed[i].planes, c.expected[i].planes) << i;
            EXPECT_EQ(noticed[i].coins, c.expected[i].coins) << i;
        }
    }
}

TEST(LandingBatcher, ANewPauseForgetsWhatTheLastOneForesawAndTheCoinsOfABatchSaturate) {
    LandingBatcher batcher;
    batcher.Expect({{5.0f, 10}});
    batcher.Follow(10.0f);
    // The landing at 5 is still waiting here, its batch only 10 seconds into the pause, so a
    // leftover would show as a third plane. The two sums add up to 4294966000, beyond the largest
    // int, and must stop at 2147483647.
    batcher.Expect({{1.0f, 2147483000}, {2.0f, 2147483000}});
    const std::vector<LandingBatcher::Batch> closed = batcher.Follow(40.0f);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].planes, 2);
    EXPECT_EQ(closed[0].coins, 2147483647);
    batcher.Clear();
    EXPECT_TRUE(batcher.Follow(100.0f).empty());
}

TEST(LandingNotices, TheNoticeSaysHowManyPlanesLandedInTheSingularForOneAndTheCoinsWaiting) {
    EXPECT_EQ(LandingNotices::Text(1, 34), "1 plane landed: 34 coins waiting");
    EXPECT_EQ(LandingNotices::Text(2, 68), "2 planes landed: 68 coins waiting");
}

}  // namespace
}  // namespace skyroutes
