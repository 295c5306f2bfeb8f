// TrailRenderer: points recorded after LateUpdate as the node moves, expiry by age, spacing.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so ages land exactly on `time`

class RenderTrail : public ::testing::Test {
protected:
    // Moves the node, then runs the frame in which the trail records.
    void StepAt(float x) {
        node.SetPosition({x, 0.0f, 0.0f});
        app.Step(kFrame);
    }
    std::vector<float> RecordedXs() const {
        std::vector<float> xs;
        for (const auto& p : trail.Points()) xs.push_back(p.position.x);
        return xs;
    }

    Application app;
    Node& node = app.Scenes().ActiveScene().CreateNode("Line");
    TrailRenderer& trail = node.AddComponent<TrailRenderer>();
};

}  // namespace

TEST_F(RenderTrail, DropsPointsOlderThanItsTime) {
    trail.time = 0.5f;
    for (int frame = 1; frame <= 10; ++frame) StepAt(static_cast<float>(frame));
    // Frames 6 to 10 are at most 0.5 s old; frame 5 is 0.625 s old.
    EXPECT_EQ(RecordedXs(), (std::vector<float>{6, 7, 8, 9, 10}));
    EXPECT_DOUBLE_EQ(Time::preciseTime - trail.Points().front().time, 0.5);
}

TEST_F(RenderTrail, RecordsAPointOnlyOnceTheNodeIsMinVertexDistanceFromTheNewest) {
    trail.minVertexDistance = 1.0f;
    for (const float x : {0.0f, 0.4f, 0.8f, 1.2f, 1.5f, 2.3f, 1.4f}) StepAt(x);
    EXPECT_EQ(RecordedXs(), (std::vector<float>{0.0f, 1.2f, 2.3f}));
}

TEST_F(RenderTrail, WhileNotEmittingNothingIsRecordedButOldPointsStillExpire) {
    trail.time = 0.5f;
    StepAt(0.0f);
    StepAt(1.0f);
    trail.emitting = false;
    StepAt(2.0f);
    EXPECT_EQ(RecordedXs(), (std::vector<float>{0.0f, 1.0f}));
    for (int frame = 0; frame < 4; ++frame) StepAt(3.0f);
    EXPECT_TRUE(trail.Points().empty());

    trail.emitting = true;
    StepAt(4.0f);
    StepAt(5.0f);
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}
