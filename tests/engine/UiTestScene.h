// UiTestScene: a fixture for UI tests: an application with one canvas at the reference size,
// helpers to place boxes in canvas units and to drive fingers through engine::Input.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"

namespace engine {

inline void PrintTo(const UiRect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << "," << rect.min.y << ")-(" << rect.max.x << "," << rect.max.y << ")";
}

class UiTestScene : public ::testing::Test {
protected:
    ~UiTestScene() override { Screen::SetSize(Screen::kDefaultSize); }

    Node& NewCanvas(std::string name, int sortOrder = 0) {
        Node& node = app.Scenes().ActiveScene().CreateNode(std::move(name));
        node.AddComponent<Canvas>().sortOrder = sortOrder;
        return node;
    }
    // A node under `parent` covering `rect`, measured from the parent's bottom-left corner.
    static Node& Box(Node& parent, std::string name, UiRect rect) {
        Node& node = parent.CreateChild(std::move(name));
        RectData& data = node.EnsureRect();
        data.anchorMin = data.anchorMax = data.pivot = Vec2(0.0f);
        data.anchoredPosition = rect.min;
        data.sizeDelta = rect.Size();
        return node;
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) app.Step(1.0f / 60.0f);
    }
    // Down and up at one point, with the frames the input takes to arrive.
    void Tap(Vec2 at) {
        Input::PushPointer(PointerPhase::Down, at, 0);
        Input::PushPointer(PointerPhase::Up, at, 0);
        Frames(2);
    }
    // Down at `from`, a frame for each of `steps` even moves to `to`, up there.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Push(PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i) Push(PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / steps));
        Push(PointerPhase::Up, to);
    }
    // One pointer event for finger 0 and the frame that applies it.
    void Push(PointerPhase phase, Vec2 at) {
        Input::PushPointer(phase, at, 0);
        Frames();
    }

    Application app;
    Node& canvas = NewCanvas("Canvas");
};

}  // namespace engine
