// City progression: what a launch unlocks and names, the globe's looks by city count, the unlock
// by the city bar with its camera turn and the way back, and the respawn order at launch.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/store/Store.h"
#include "game/frame/StoreKeys.h"
#include "WorldTestScene.h"

using namespace skyroutes;
using engine::Store;

namespace {

class WorldProgression : public test::WorldTest {};

TEST_F(WorldProgression, AFreshInstallUnlocksTwoCitiesAndNamesTheThird) {
    // Six airports with a highest level of 4. The launch only loads the scene; the step after it
    // runs the start-up that the checks look at.
    Launch(6, 4);
    app.Step(0.01f);
    // The count is the index of the last unlocked city, not the number of cities: 1 means indices
    // 0 and 1 are open, and the caption names index 2, CITY 3.
    EXPECT_EQ(world().levelCount, 1);
    EXPECT_TRUE(airport(0).ActiveSelf());
    EXPECT_TRUE(airport(1).ActiveSelf());
    EXPECT_FALSE(airport(2).ActiveSelf());
    EXPECT_EQ(caption(), "NEXT: CITY 3");
    // Longer than the 1.3 s fade, so a look wrongly started at launch would have become visible by
    // now.
    app.Advance(2.0, 0.05f);
    EXPECT_TRUE(RendererOf(*world().earth).Enabled());
    EXPECT_EQ(RendererOf(look(0)).GetAlpha(), 0.0f);
    // Nothing is written back for the city count until a city is unlocked.
    EXPECT_FALSE(keys::airport.Has());
}

TEST_F(WorldProgression, TheCoverHidesTheSceneForItsFirstSecondAndAQuarter) {
    Launch(4, 2);
    // Bracketing the moment: at 1.2 s the cover is still up, at 1.3 s it is gone.
    app.Advance(1.2, 0.01f);
    EXPECT_TRUE(UIManager::instance->lockedScene->ActiveSelf());
    app.Advance(0.1, 0.01f);
    EXPECT_FALSE(UIManager::instance->lockedScene->ActiveSelf());
}

// `drawn` and `active` are separate because a look can be hidden in two ways: by its renderer
// being off or by its whole node being inactive.
struct LookCase {
    int cities;
    bool earthDrawn;
    float alphas[3];  // the area looks' alpha once the fades are over
    bool drawn[3];    // whether each area look's renderer is still on
    bool active[3];
};

class GlobeLooks : public test::WorldTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(GlobeLooks, TheLookFadesInAtItsCityCount) {
    const LookCase& c = GetParam();
    // Written before the launch, because the stored count is read while the scene starts.
    keys::airport.Write(c.cities);
    // Room for the highest case: 29 stays below the top level of 30, so it is taken as stored.
    Launch(32, 30);
    app.Step(0.01f);
    // Below 16 cities the plain earth stays and no area look fades, so there is no half-way alpha
    // to check.
    if (c.cities >= 16) {
        app.Advance(0.65, 0.01f);  // half way through the 1.3 s fade in
        // The highest threshold reached wins: 29 and up shows the third look, 21 to 28 the second,
        // 16 to 20 the first.
        const int fading = c.cities >= 29 ? 2 : c.cities >= 21 ? 1 : 0;
        EXPECT_GT(RendererOf(look(fading)).GetAlpha(), 0.2f);
        EXPECT_LT(RendererOf(look(fading)).GetAlpha(), 1.0f);
    }
    app.Advance(3.5, 0.01f);
    EXPECT_EQ(RendererOf(*world().earth).Enabled(), c.earthDrawn);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(RendererOf(look(i)).GetAlpha(), c.alphas[i], 1e-5f);
        EXPECT_EQ(RendererOf(look(i)).Enabled(), c.drawn[i]);
        EXPECT_EQ(look(i).ActiveSelf(), c.active[i]);
    }
}

// Each threshold is tried from both sides: 15/16, 20/21 and 28/29. At 21 the first look has its
// renderer off but its node still active, while at 29 it is the other way round.
INSTANTIATE_TEST_SUITE_P(
    CityCounts, GlobeLooks,
    ::testing::Values(LookCase{15, true, {0, 0, 0}, {true, true, true}, {true, true, true}},
                      LookCase{16, false, {1, 0, 0}, {true, true, true}, {true, true, false}},
                      LookCase{20, false, {1, 0, 0}, {true, true, true}, {true, true, false}},
                      LookCase{21, false, {0, 1, 0}, {false, true, true}, {true, true, true}},
                      LookCase{28, false, {0, 1, 0}, {false, true, true}, {true, true, true}},
                      LookCase{29, false, {0, 0, 1}, {true, false, true}, {false, false, true}}));

struct BarCase {
    float value;
    bool unlocks;
};

class CityBar : public test::WorldTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(CityBar, AFullBarUnlocksTheNextCityHalfASecondLater) {
    Launch(6, 4);
    app.Step(0.01f);
    // Set directly, as if earnings had filled it; the next step is the first in which the world
    // can notice.
    bar().value = GetParam().value;
    app.Step(0.01f);
    // The lock goes up at once, while the count only follows after the delay checked below.
    EXPECT_EQ(world().lockedLevel, GetParam().unlocks);
    app.Advance(0.45, 0.01f);
    EXPECT_EQ(world().levelCount, 1);
    // About 0.46 s had passed since the bar was noticed; this carries it past the half second.
    app.Advance(0.1, 0.01f);
    EXPECT_EQ(world().levelCount, GetParam().unlocks ? 2 : 1);
}

// The threshold is exactly 1: 0.999 does nothing, and an overfull 1.7 still unlocks a single city.
INSTANTIATE_TEST_SUITE_P(Values, CityBar, ::testing::Values(BarCase{1.0f, true}, BarCase{0.999f, false}, BarCase{1.7f, true}));

TEST_F(WorldProgression, AnUnlockOpensTheCityPanelTurnsTheCameraAndStoresTheCity) {
    Launch(6, 4);
    app.Step(0.01f);
    bar().value = 1.0f;
    // Just past the half-second delay, so the unlock has happened but the camera's turn and the
    // city's rise are still under way.
    app.Advance(0.55, 0.01f);
    EXPECT_EQ(world().levelCount, 2);
    // Level 2 is index 2, so the city just opened is CITY 3, which is why the badge and picture
    // below end in 3.
    EXPECT_EQ(keys::airport.Read(), 2);
    EXPECT_EQ(bar().value, 0.0f);
    EXPECT_FALSE(world().lockedLevel);
    EXPECT_EQ(caption(), "NEW: CITY 4");
    EXPECT_TRUE(hud().cityPanel->ActiveSelf());
    EXPECT_FALSE(hud().progressPanel->ActiveSelf());
    // Depends on the child order built by the scene: the badge is the panel's first child, and the
    // picture is the badge's second, after its ring.
    engine::Node& badge = *hud().cityPanel->Child(0);
    EXPECT_EQ(badge.GetComponent<engine::Image>()->sprite, "badge-3");
    EXPECT_EQ(badge.Child(1)->GetComponent<engine::Image>()->sprite, "picture-3");
    // Drag input and orbit are both switched off during the turn, so neither can pull the camera
    // away from the new city.
    EXPECT_FALSE(CameraManager::instance->Enabled());
    EXPECT_FALSE(InputManager::instance->Enabled());
    EXPECT_TRUE(airport(2).ActiveSelf());

    app.Advance(1.8, 0.01f);
    // Airports are built at scale zero, so reaching the shown scale proves that the city has
    // risen.
    EXPECT_NEAR(airport(2).LocalScale().x, AirPort::kShownScale, 1e-4f);
    // The camera, turned with its rig, now looks down on the new city from outside.
    const engine::Vec3 city = engine::Normalize(airport(2).Position());
    // The globe's centre is the origin, so positions serve as directions: the camera stands over
    // the city when both point the same way, and looks down when its forward is the opposite.
    EXPECT_NEAR(glm::dot(engine::Normalize(world().cam->Position()), city), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(world().cam->Forward(), -city), 1.0f, 1e-3f);
}

// What a kill right after the unlock leaves on disk: the new city with the bar it emptied, never
// the old city count beside a full bar, nor the new count beside a full bar that unlocks again.
TEST_F(WorldProgression, AnUnlockReachesTheDiskWithTheBarItEmptied) {
    Launch(6, 4);
    app.Step(0.01f);
    // Puts a full bar on disk first. Otherwise the zero read at the end could be a value that was
    // never written.
    keys::barval.Write(1.0f);
    Store::Main().Save();
    bar().value = 1.0f;
    app.Advance(0.55, 0.01f);
    ASSERT_EQ(world().levelCount, 2);
    // A second store on the same file reads what was actually saved, not what the main store holds
    // in memory.
    Store onDisk;
    ASSERT_TRUE(onDisk.Open(DataDir() / "prefs.sqlite"));
    EXPECT_EQ(onDisk.GetInt(keys::airport.name), 2);
    EXPECT_EQ(onDisk.GetFloat(keys::barval.name), 0.0f);
}

TEST_F(WorldProgression, BackToCityTurnsTheRigBackAndSwitchesCameraAndInputOn) {
    Launch(6, 4);
    app.Step(0.01f);
    // Taken before the unlock, as the pose the way back has to restore.
    const engine::Quat before = rig().Rotation();
    bar().value = 1.0f;
    app.Advance(2.0, 0.01f);
    // Proves that the rig did turn; without it the comparison after the way back would also pass
    // for a rig that had stayed still.
    EXPECT_LT(glm::dot(rig().Rotation(), before), 0.99f);
    world().BackToCity();
    app.Advance(0.5, 0.01f);
    EXPECT_FALSE(CameraManager::instance->Enabled());  // still waiting to turn back
    app.Advance(1.2, 0.01f);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation, so -1 is as good a match as 1.
    EXPECT_NEAR(std::abs(glm::dot(rig().Rotation(), before)), 1.0f, 1e-4f);
    EXPECT_TRUE(CameraManager::instance->Enabled());
    EXPECT_TRUE(InputManager::instance->Enabled());
    // The turn is dropped once it is over, and nothing of it is left to run on.
    EXPECT_FALSE(world().tw.has_value());
}

TEST_F(WorldProgression, ASecondUnlockBeforeTurningBackRaisesTheCityButDoesNotTurnAgain) {
    Launch(6, 4);
    app.Step(0.01f);
    bar().value = 1.0f;
    app.Advance(2.0, 0.01f);
    // The rotation to go back to, saved by the first unlock. A second unlock that overwrote it
    // with the turned pose would lose the way back.
    const engine::Vec3 savedRot = world().camRot;
    const engine::Quat turned = rig().Rotation();
    // The first unlock emptied the bar, so it has to be filled again.
    bar().value = 1.0f;
    app.Advance(2.0, 0.01f);
    EXPECT_EQ(world().levelCount, 3);
    EXPECT_EQ(keys::airport.Read(), 3);
    EXPECT_EQ(world().camRot, savedRot);
    EXPECT_NEAR(std::abs(glm::dot(rig().Rotation(), turned)), 1.0f, 1e-5f);
}

TEST_F(WorldProgression, ReachingMaxLevelKeepsTheCaptionAndTheNextLaunchSaysComingSoon) {
    // One below the top level of 4, so a single unlock reaches the end; the next city is index 4,
    // CITY 5.
    keys::airport.Write(3);
    Launch(6, 4);
    app.Step(0.01f);
    EXPECT_EQ(caption(), "NEXT: CITY 5");
    bar().value = 1.0f;
    app.Advance(0.6, 0.01f);
    EXPECT_EQ(world().levelCount, 4);
    EXPECT_EQ(caption(), "NEXT: CITY 5");
    // No more unlocks: the bar may fill up for ever.
    bar().value = 5.0f;
    app.Advance(1.0, 0.01f);
    EXPECT_FALSE(world().lockedLevel);
    EXPECT_EQ(world().levelCount, 4);

    GameManager::instance->RestartScene();
    // The reload takes two steps, like a launch: one brings the scene in, the next runs its start.
    // The count then comes back from the store, and the caption is built afresh.
    app.Step(0.01f);
    app.Step(0.01f);
    EXPECT_EQ(world().levelCount, 4);
    EXPECT_EQ(caption(), "NEXT: COMING SOON ");
}

// `logged` tells a silent default from a value that was out of range and had to be corrected with
// a message.
struct StoredCase {
    int stored;
    int taken;
    bool logged;
};

class StoredCity : public test::WorldTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredCity, TheStoredCityIsTakenWithinTheList) {
    // Keeps the expected messages out of the test output; switched back on before the checks, so
    // that later tests print as usual.
    engine::Log::SetEchoToStderr(false);
    keys::airport.Write(GetParam().stored);
    Launch(6, 4);
    app.Step(0.01f);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(world().levelCount, GetParam().taken);
    EXPECT_EQ(engine::Log::Contains("LevelContainer: stored airport"), GetParam().logged);
    // Level n opens indices 0 to n: a stored 3 shows four airports and leaves the last two hidden.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(airport(i).ActiveSelf(), i <= GetParam().taken) << i;
}

// The accepted range is 1 to the top level. 99 becomes 4 and -3 becomes 1, both logged, while 0
// becomes 1 without a message.
INSTANTIATE_TEST_SUITE_P(Values, StoredCity,
                         ::testing::Values(StoredCase{0, 1, false}, StoredCase{3, 3, false}, StoredCase{4, 4, false},
                                           StoredCase{99, 4, true}, StoredCase{-3, 1, true}));

TEST_F(WorldProgression, KeyOFillsTheBarAndKeyMAddsTenThousandPlusTheHudsTwoThousand) {
    Launch(6, 4);
    app.Step(0.01f);
    engine::Input::PushKey("O", true);
    app.Step(0.01f);
    // Queued after the step that saw the press, so the key is down for one frame only.
    engine::Input::PushKey("O", false);
    // Checked before the next step, because the world reacts to the full bar only then.
    EXPECT_GE(bar().value, 1.0f);
    app.Step(0.01f);
    EXPECT_TRUE(world().lockedLevel);

    engine::Input::PushKey("M", true);
    app.Step(0.01f);
    engine::Input::PushKey("M", false);
    EXPECT_EQ(GameManager::instance->money, 12000);
    EXPECT_EQ(Store::Main().GetInt("money"), 12000);
}

// Planes bought in the order A (1), B (2), C (3), with B in flight at launch.
TEST_F(WorldProgression, PlanesComeBackInPurchaseOrderWithFlightsResumedApart) {
    keys::airport.Write(4);
    keys::order(4).Write(1);  // A parked at airport 4
    keys::order(2).Write(3);  // C parked at airport 2
    // Created before the launch, because the flights are resumed while the world starts; it shares
    // the log with the airports, which puts spawns and resumes in one sequence.
    test::RecordStandIn record;
    record.events = &events;
    // Holds purchase numbers, so this is plane B, which has no airport in the store because it is
    // in the air.
    record.planeOrder = {2};
    Launch(6, 4);
    app.Step(0.01f);
    const float start = engine::Time::time;
    app.Advance(1.0, 0.01f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].what, "spawn 1");
    EXPECT_NEAR(events[0].at, start, 1e-4f);
    EXPECT_EQ(events[1].what, "resume 2");
    // The wait can only end on a frame, so it may run up to one 0.01 s step over.
    EXPECT_NEAR(events[1].at - start, LevelContainer::kResumeGap, 0.011f);
    EXPECT_EQ(events[2].what, "spawn 3");
    // Only a resumed flight waits. The parked plane after it is rebuilt in the same frame.
    EXPECT_EQ(events[2].at, events[1].at);
    // The respawn order: airports with planes first, by purchase number, then the rest as listed.
    ASSERT_GE(world().AirP.size(), 3u);
    // Airport 4 holds purchase 1 and airport 2 holds purchase 3, so they come in that order;
    // airport 1 has no plane and is the first of the rest.
    EXPECT_EQ(world().AirP[0]->airportsNumber, 4);
    EXPECT_EQ(world().AirP[1]->airportsNumber, 2);
    EXPECT_EQ(world().AirP[2]->airportsNumber, 1);
}

TEST_F(WorldProgression, EachFlightOfAPlaneIsResumedAfterItsOwnWait) {
    test::RecordStandIn record;
    record.events = &events;
    // Plane 2 has two flights and is listed first, yet the resumes follow the purchase number: 1,
    // 2, 2.
    record.planeOrder = {2, 1, 2};
    Launch(4, 2);
    app.Step(0.01f);
    const float start = engine::Time::time;
    app.Advance(2.0, 0.01f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].what, "resume 1");
    EXPECT_EQ(events[1].what, "resume 2");
    EXPECT_EQ(events[2].what, "resume 2");
    EXPECT_NEAR(events[0].at - start, 0.42f, 0.011f);
    // Waits add up, 0.42 s for each flight, and so does the overshoot: each wait may end a frame
    // late, which is why the tolerance grows by 0.01 a line.
    EXPECT_NEAR(events[1].at - start, 0.84f, 0.021f);
    EXPECT_NEAR(events[2].at - start, 1.26f, 0.031f);
}

}  // namespace
