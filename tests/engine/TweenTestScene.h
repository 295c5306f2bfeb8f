// A headless application with a node to tween and a component that can be faded, for tween tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine::test {

// Stands in for images, texts and canvas groups.
class FadeProbe : public Component, public AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 1.0f;
};

class TweenScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    Node& MakeNode(std::string name) { return app.Scenes().ActiveScene().CreateNode(std::move(name)); }
    // Whole frames until `seconds` have passed.
    void Run(double seconds, float frame = kFrame) { app.Advance(seconds, frame); }
    float X() const { return node.LocalPosition().x; }

    Application app;
    Node& node = MakeNode("tweened");
};

}  // namespace engine::test
