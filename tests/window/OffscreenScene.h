// OffscreenScene: a fixture that draws an application's frames with the OpenGL ES backend into an
// offscreen context of a small portrait screen, so tests can look at the pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gles/GlesOffscreenContext.h"
#include "engine/render/gles/GlesRenderBackend.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Screen.h"

namespace engine {

class OffscreenScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    OffscreenScene() {
        Screen::SetSize({kWidth, kHeight});
        RenderWorld::Current().SetScreenSize({kWidth, kHeight});
        context = GlesOffscreenContext::Create(kWidth, kHeight);
        if (!context) return;
        std::unique_ptr<GlesRenderBackend> made = GlesRenderBackend::Create();
        backend = made.get();
        RenderWorld::Current().SetBackend(std::move(made));
    }
    ~OffscreenScene() override {
        RenderWorld::Current().SetBackend(nullptr);  // its GL objects go while the context lives
        Screen::SetSize(Screen::kDefaultSize);
        FontMetrics::SetDefault(nullptr);
    }
    void SetUp() override {
        ASSERT_NE(context, nullptr) << "no offscreen OpenGL ES context";
        ASSERT_NE(backend, nullptr) << "the backend did not start";
    }

    Node& NewNode(std::string name) { return app.Scenes().ActiveScene().CreateNode(std::move(name)); }

    // A camera three units in front of a unit globe wearing `texture`, lit from over the camera.
    void BuildGlobe(const std::string& texture) {
        Node& camera = NewNode("Camera");
        camera.SetPosition({0.0f, 0.0f, -3.0f});
        camera.AddComponent<Camera>().fieldOfView = 45.0f;
        NewNode("Sun").AddComponent<Light>();
        NewNode("Globe").AddComponent<MeshRenderer>(MeshBuilder::Sphere(32, 64, 1.0f),
                                                    std::make_shared<Material>("Globe", Color::White(), MaterialKind::Lit, texture));
    }

    PixelImage DrawFrame() {
        app.Step(1.0f / 60.0f);
        return backend->ReadPixels();
    }

    std::unique_ptr<GlesOffscreenContext> context;  // outlives the application and its backend
    Application app;
    GlesRenderBackend* backend = nullptr;
};

}  // namespace engine
