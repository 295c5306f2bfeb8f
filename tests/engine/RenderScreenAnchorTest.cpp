// ScreenAnchor: a UI node kept where the camera sees a world point, hidden past a globe's horizon
// (or a margin before it), giving way to anchors of higher priority, to other targets' markers, to
// areas kept clear and to the screen's edge, and hidden under a later camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/AnchorKeepOut.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Moves its node in LateUpdate, as the game's camera follows its orbit.
class SlidesInLateUpdate : public Component {
public:
    // Moving this late means that an anchor placed during Update would trail the camera by one
    // frame's slide.
    void LateUpdate() override { GetNode().Translate({0.3f, 0.1f, 0.0f}, Space::World); }
};

// A camera ten units in front of a unit globe at the origin, on the reference screen, so canvas
// units are pixels.
class RenderScreenAnchor : public ::testing::Test {
protected:
    // Screen and RenderWorld each hold a size, and both must agree for the camera's pixels to
    // match the layout's. The members are built before this body runs, so the application already
    // exists when RenderWorld is asked for.
    RenderScreenAnchor() {
        Screen::SetSize(Screen::kDefaultSize);
        RenderWorld::Current().SetScreenSize(Screen::kDefaultSize);
        eye.SetPosition({0.0f, 0.0f, -10.0f});
        camera.taggedMain = true;
        canvas.AddComponent<Canvas>();
    }

    // Each call makes a new node, even for a name already used, so the cases of a table don't
    // share a target.
    Node& Point(const char* name, Vec3 at) {
        Node& node = scene.CreateNode(name);
        node.SetPosition(at);
        return node;
    }
    // A 100 x 40 box over `target`, its pivot in the middle.
    ScreenAnchor& Anchored(const char* name, Node& target, int priority = 0) {
        Node& node = canvas.CreateChild(name);
        node.EnsureRect().sizeDelta = {100.0f, 40.0f};
        node.AddComponent<CanvasGroup>();
        ScreenAnchor& anchor = node.AddComponent<ScreenAnchor>();
        anchor.target = target;
        anchor.priority = priority;
        return anchor;
    }
    // Fades take several frames. The tests run 30, half a second, when they want the settled
    // value, and 1 or 3 when they look at the start.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step(kFrame);
    }
    // Goes from the laid-out rectangle back to the pivot: with a pivot of (0.5, 0.5), a 100 x 40
    // box gives its lower corner plus (50, 20).
    static Vec2 PivotOf(const ScreenAnchor& anchor) {
        const UiRect rect = UiLayout::WorldRect(anchor.GetNode());
        return rect.min + rect.Size() * anchor.GetNode().Rect()->pivot;
    }

    // The members below depend on this order, each taking its scene or node from one declared
    // above it.
    Application app;
    Scene& scene = app.Scenes().ActiveScene();
    Node& eye = scene.CreateNode("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    Node& canvas = scene.CreateNode("Canvas");
};

}  // namespace

TEST_F(RenderScreenAnchor, ItsPivotSitsWhereTheCameraSeesTheTargetAfterTheCameraMovedThisFrame) {
    eye.AddComponent<SlidesInLateUpdate>();
    ScreenAnchor& anchor = Anchored("Label", Point("City", {0.4f, -0.3f, -1.0f}));
    anchor.offset = {30.0f, -10.0f};
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        // Read after the step, so it uses the camera's final place for that frame, with the slide
        // included.
        const Vec3 seen = camera.WorldToScreenPoint(anchor.target->Position());
        const Vec2 pivot = PivotOf(anchor);
        EXPECT_NEAR(pivot.x, seen.x + 30.0f, 1e-2f) << "frame " << frame;
        EXPECT_NEAR(pivot.y, seen.y - 10.0f, 1e-2f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(anchor.Visibility(), 1.0f);
}

TEST_F(RenderScreenAnchor, ATargetPastTheGlobesHorizonIsHiddenAndOneNearItFades) {
    // Seen from 10 units away, a unit globe's horizon lies acos(1/10), about 84 degrees, round
    // from the facing point. So 80 degrees is in sight but fading, and 100 is hidden although it's
    // only a little behind the side.
    const struct {
        float degreesFromFacing;  // round the globe from the point facing the camera
        float lowest, highest;
    } cases[] = {{0.0f, 1.0f, 1.0f}, {60.0f, 1.0f, 1.0f}, {80.0f, 0.1f, 0.9f}, {100.0f, 0.0f, 0.0f}, {180.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const float a = c.degreesFromFacing * kDeg2Rad;
        ScreenAnchor& anchor = Anchored("Label", Point("City", {std::sin(a), 0.0f, -std::cos(a)}));
        anchor.horizon = Vec3(0.0f);
        Frames(30);
        EXPECT_GE(anchor.Visibility(), c.lowest) << c.degreesFromFacing << " degrees";
        EXPECT_LE(anchor.Visibility(), c.highest) << c.degreesFromFacing << " degrees";
        // Without a horizon the globe hides nothing, so even the label on its far side must fade
        // back to full.
        anchor.horizon.reset();
        Frames(30);
        EXPECT_FLOAT_EQ(anchor.Visibility(), 1.0f) << "without a horizon, at " << c.degreesFromFacing << " degrees";
        DestroyImmediate(&anchor.GetNode());
    }
}

TEST_F(RenderScreenAnchor, WhereTwoOverlapTheLowerPriorityFadesOutUnlessItNeverGivesWay) {
    for (const bool givesWay : {true, false}) {
        ScreenAnchor& high = Anchored("High", Point("A", {0.0f, 0.0f, 0.0f}), 2);
        // A few pixels from the other target, so the two 100 x 40 boxes overlap almost wholly.
        Node& other = Point("B", {0.02f, 0.01f, 0.0f});
        ScreenAnchor& low = Anchored("Low", other, 1);
        low.givesWay = givesWay;
        // One frame is enough here: an anchor that starts out covered is hidden at once, with no
        // fade from full.
        Frames(1);
        EXPECT_FLOAT_EQ(high.Visibility(), 1.0f);
        EXPECT_FLOAT_EQ(low.Visibility(), givesWay ? 0.0f : 1.0f) << "gives way: " << givesWay;

        other.SetPosition({2.0f, 0.0f, 0.0f});  // far enough apart on the screen
        // Three frames catch the fade in progress, which an immediate switch to full would fail.
        Frames(3);
        if (givesWay) {
            EXPECT_GT(low.Visibility(), 0.0f) << "fading in";
            EXPECT_LT(low.Visibility(), 1.0f) << "fading in, not shown at once";
        }
        Frames(30);
        EXPECT_FLOAT_EQ(low.Visibility(), 1.0f);
        EXPECT_FLOAT_EQ(high.Visibility(), 1.0f);
        // Both go before the next round, or the old boxes would compete with the new ones for the
        // same place.
        DestroyImmediate(&high.GetNode());
        DestroyImmediate(&low.GetNode());
    }
}

TEST_F(RenderScreenAnchor, ALaterCameraThatClearsThePictureHidesTheAnchorsOfTheMainOne) {
    ScreenAnchor& anchor = Anchored("Label", Point("City", {0.0f, 0.0f, -1.0f}));
    Camera& room = scene.CreateNode("RoomCamera").AddComponent<Camera>();
    // A higher depth draws this camera after the main one, over its picture.
    room.depth = 1.0f;
    for (const CameraClear clear : {CameraClear::DepthOnly, CameraClear::SolidColor}) {
        room.clearFlags = clear;
        Frames(30);
        // DepthOnly leaves the main camera's picture in view, so its labels still belong there.
        // SolidColor wipes it, and they would float over another scene.
        EXPECT_FLOAT_EQ(anchor.Visibility(), clear == CameraClear::SolidColor ? 0.0f : 1.0f);
    }
    // A disabled camera clears nothing, so the labels come back.
    room.SetEnabled(false);
    Frames(30);
    EXPECT_FLOAT_EQ(anchor.Visibility(), 1.0f);
}

TEST_F(RenderScreenAnchor, ANodeThatWouldRunOffTheScreensEdgeTakesItsTargetsOtherSide) {
    const struct {
        float x;  // of the target, ten units ahead: 2.77 is about 1000 pixels across
        bool flipped;
    } cases[] = {{0.0f, false}, {2.77f, true}, {-2.77f, false}};
    for (const auto& c : cases) {
        ScreenAnchor& anchor = Anchored("Label", Point("City", {c.x, 0.0f, 0.0f}));
        // The box is 100 wide with its pivot in the middle, so it spans 30 to 130 pixels right of
        // the target. At 2.77 that runs past the right edge, and mirroring puts its right side 30
        // pixels left of the target. At -2.77 there is room on the right, so it stays.
        anchor.offset = {80.0f, 0.0f};
        anchor.flipsAtScreenEdge = true;
        Frames(1);
        const float seen = camera.WorldToScreenPoint(anchor.target->Position()).x;
        const UiRect rect = UiLayout::WorldRect(anchor.GetNode());
        if (c.flipped) {
            EXPECT_NEAR(rect.max.x, seen - 30.0f, 1e-2f) << "at " << c.x << ": mirrored to the left";
        } else {
            EXPECT_NEAR(rect.min.x, seen + 30.0f, 1e-2f) << "at " << c.x;
        }
        DestroyImmediate(&anchor.GetNode());
    }
}

TEST_F(RenderScreenAnchor, TurnedAwayFromAnotherPointItLiesWhollyOnTheFarSideOfItsTarget) {
    Node& target = Point("City", {0.0f, 0.0f, 0.0f});
    // Lies on the target at first, where no direction leads away from it; the loop moves it before
    // the first frame runs.
    Node& start = Point("Start", {0.0f, 0.0f, 0.0f});
    ScreenAnchor& anchor = Anchored("Panel", target);
    // Only the length of 20 survives: awayFrom turns the offset to point from the start through
    // the target.
    anchor.offset = {0.0f, 20.0f};
    // The pivot moves to the side of the box nearest the target. Left in the middle, a box 100
    // wide would reach back over the target from only 20 pixels away.
    anchor.pivotFollowsOffset = true;
    anchor.awayFrom = start;
    for (const Vec3 from : {Vec3(-1.0f, 0.0f, 0.0f), Vec3(0.7f, 0.7f, 0.0f), Vec3(0.2f, -1.0f, 0.0f)}) {
        start.SetPosition(from);
        Frames(1);
        const Vec2 city(camera.WorldToScreenPoint(target.Position()));
        const Vec2 away = glm::normalize(city - Vec2(camera.WorldToScreenPoint(from)));
        const UiRect rect = UiLayout::WorldRect(anchor.GetNode());
        EXPECT_NEAR(glm::distance(PivotOf(anchor), city), 20.0f, 1e-2f) << from.x << "," << from.y;
        // Above 0.7 means that the box's centre lies within about 45 degrees of the direction away
        // from the start.
        EXPECT_GT(glm::dot(glm::normalize(rect.Center() - city), away), 0.7f) << from.x << "," << from.y;
        // All four corners, since with a slanted direction the one nearest the start need not be
        // min or max.
        for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
            EXPECT_GE(glm::dot(corner - city, away), 0.0f) << "a corner on the start's side, from " << from.x << "," << from.y;
    }
}

TEST_F(RenderScreenAnchor, AHorizonMarginHidesItWhileItsGroundStillFacesTheCamera) {
    // The cosine between the ground's upright and the direction to the camera is about 0.42 at 60
    // degrees round and 0.16 at 75, so a margin of 0.3 falls between them. At 84 degrees it's
    // barely above 0, so with no margin the label still shows a little.
    const struct {
        float degreesFromFacing;
        float margin;
        bool shown;
    } cases[] = {{0.0f, 0.3f, true}, {60.0f, 0.3f, true}, {75.0f, 0.0f, true}, {75.0f, 0.3f, false}, {84.0f, 0.0f, true}};
    for (const auto& c : cases) {
        const float a = c.degreesFromFacing * kDeg2Rad;
        ScreenAnchor& anchor = Anchored("Label", Point("City", {std::sin(a), 0.0f, -std::cos(a)}));
        anchor.horizon = Vec3(0.0f);
        anchor.horizonMargin = c.margin;
        Frames(30);
        if (c.shown)
            EXPECT_GT(anchor.Visibility(), 0.0f) << c.degreesFromFacing << " degrees, margin " << c.margin;
        else
            EXPECT_FLOAT_EQ(anchor.Visibility(), 0.0f) << c.degreesFromFacing << " degrees, margin " << c.margin;
        DestroyImmediate(&anchor.GetNode());
    }
}

TEST_F(RenderScreenAnchor, AnAreaKeptClearHidesWhatGivesWayUnderItWhileTheAreaIsActive) {
    Node& bar = canvas.CreateChild("Bar");
    bar.EnsureRect().sizeDelta = {400.0f, 100.0f};  // in the middle of the screen, over the target
    bar.AddComponent<AnchorKeepOut>();
    // The same area meets both kinds: one that gives way fades out under it, and one that doesn't
    // is drawn over it.
    for (const bool givesWay : {true, false}) {
        ScreenAnchor& anchor = Anchored("Label", Point("City", {0.0f, 0.0f, 0.0f}));
        anchor.givesWay = givesWay;
        // Needed on each round, because the one before ended with the area switched off.
        bar.SetActive(true);
        Frames(30);
        EXPECT_FLOAT_EQ(anchor.Visibility(), givesWay ? 0.0f : 1.0f) << "gives way: " << givesWay;
        bar.SetActive(false);
        Frames(30);
        EXPECT_FLOAT_EQ(anchor.Visibility(), 1.0f) << "the area gone, gives way: " << givesWay;
        DestroyImmediate(&anchor.GetNode());
    }
}

TEST_F(RenderScreenAnchor, ALabelOverAnotherTargetsMarkerHidesButItsOwnMarkerNeverHidesIt) {
    Node& city = Point("City", {0.0f, 0.0f, 0.0f});
    ScreenAnchor& name = Anchored("Name", city);
    name.offset = {60.0f, 0.0f};
    // Puts the pivot on the box's left side, so the name spans 60 to 160 pixels right of its
    // target.
    name.pivotFollowsOffset = true;
    name.clearance = 0.05f;
    Node& neighbour = Point("Neighbour", {0.0f, 0.0f, 0.0f});
    // Its higher priority makes the name the one that has to yield.
    ScreenAnchor& other = Anchored("Other", neighbour, 1);
    other.offset = {0.0f, 400.0f};  // its own box far above, only its marker near the name
    other.clearance = 0.05f;
    const struct {
        float x;  // of the neighbour, ten units ahead: 0.5 is about 80 pixels, on the name's box
        bool nameShown;
    } cases[] = {{0.5f, false}, {2.0f, true}, {-0.5f, true}};
    // At 0.5 the neighbour's marker falls inside the name's span. At 2.0 it lies beyond the box
    // and at -0.5 on the empty left side, so the name shows again.
    for (const auto& c : cases) {
        neighbour.SetPosition({c.x, 0.0f, 0.0f});
        Frames(30);
        EXPECT_FLOAT_EQ(name.Visibility(), c.nameShown ? 1.0f : 0.0f) << "neighbour at " << c.x;
        EXPECT_FLOAT_EQ(other.Visibility(), 1.0f) << "neighbour at " << c.x;
    }
}

TEST_F(RenderScreenAnchor, OneThatMustStayOnScreenHidesAtTheEdgeRatherThanBeingCut) {
    // At 2.9 the box would reach 130 pixels past a target that is already near the edge. Nothing
    // here lets it flip or try another side, so it either hides or is shown cut off.
    const struct {
        float x;  // of the target, ten units ahead: 2.9 is about 1050 pixels across
        bool staysOnScreen;
        float visibility;
    } cases[] = {{0.0f, true, 1.0f}, {2.9f, true, 0.0f}, {2.9f, false, 1.0f}};
    for (const auto& c : cases) {
        ScreenAnchor& anchor = Anchored("Label", Point("City", {c.x, 0.0f, 0.0f}));
        anchor.offset = {80.0f, 0.0f};
        anchor.staysOnScreen = c.staysOnScreen;
        Frames(30);
        EXPECT_FLOAT_EQ(anchor.Visibility(), c.visibility) << "at " << c.x << ", stays on screen: " << c.staysOnScreen;
        DestroyImmediate(&anchor.GetNode());
    }
}

TEST_F(RenderScreenAnchor, OneWhosePlaceIsTakenTriesItsTargetsOtherSidesBeforeItHides) {
    // The return type is spelled out because a lambda would otherwise deduce a plain Node and try
    // to copy it.
    const auto keepOut = [this](const char* name, Vec2 at) -> Node& {
        Node& area = canvas.CreateChild(name);
        area.EnsureRect().sizeDelta = {100.0f, 40.0f};
        area.EnsureRect().anchoredPosition = at;
        area.AddComponent<AnchorKeepOut>();
        return area;
    };
    // Covers 60 to 160 pixels right of the target, while the label at offset 60 covers 10 to 110,
    // so they overlap. It stays in place for every case.
    keepOut("Right", {110.0f, 0.0f});  // over the label's own place, right of the target
    // The second case requires the left although above and below are free as well, so the opposite
    // side is tried first. The areas 80 above and below cover 60 to 100 pixels from the target's
    // row and meet a label moved 60 pixels up or down, so in the last case no side is left.
    const struct {
        bool triesOtherSides;
        std::vector<Vec2> alsoTaken;
        bool shown;
        const char* side;  // where it shows: "left" of the target, or "" when hidden
    } cases[] = {
        {false, {}, false, ""},
        {true, {}, true, "left"},
        {true, {{-110.0f, 0.0f}}, true, "above or below"},
        {true, {{-110.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, -80.0f}}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + (c.triesOtherSides ? ", tries other sides" : ", keeps its side"));
        // Remembers this round's extra areas, so they can be destroyed before the next case counts
        // its free sides.
        std::vector<Node*> areas;
        for (const Vec2 at : c.alsoTaken) areas.push_back(&keepOut("Taken", at));
        ScreenAnchor& anchor = Anchored("Label", Point("City", {0.0f, 0.0f, 0.0f}));
        anchor.offset = {60.0f, 0.0f};
        anchor.triesOtherSides = c.triesOtherSides;
        Frames(30);
        EXPECT_FLOAT_EQ(anchor.Visibility(), c.shown ? 1.0f : 0.0f);
        const UiRect rect = UiLayout::WorldRect(anchor.GetNode());
        const Vec2 seen = Vec2(camera.WorldToScreenPoint(anchor.target->Position()));
        if (std::string(c.side) == "left") {
            EXPECT_LE(rect.max.x, seen.x);
        } else if (c.shown) {
            // Either is accepted, as both places are free in that case and the order between them
            // is left open.
            EXPECT_TRUE(rect.min.y >= seen.y || rect.max.y <= seen.y) << "clear of the target's row";
        }
        DestroyImmediate(&anchor.GetNode());
        for (Node* area : areas) DestroyImmediate(area);
    }
}
