// RenderWorld: the application's register of enabled renderers, cameras and lights. After
// LateUpdate it advances the renderers (trails, particles); at the Draw phase it hands the frame
// to the current backend, camera by camera. A steady frame allocates nothing: its lists are kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"
#include "engine/math/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Camera;
class Light;
class Node;
class Renderer;

class RenderWorld : public Service {
public:
    static constexpr Vec2 kDefaultScreenSize{1080.0f, 1920.0f};

    RenderWorld();
    static RenderWorld& Current();

    Vec2 ScreenSize() const { return screenSize; }
    // A size that is not positive in both directions is logged and ignored.
    void SetScreenSize(Vec2 size);

    RenderBackend& Backend() { return *backend; }
    // Null restores a NullRenderBackend.
    void SetBackend(std::unique_ptr<RenderBackend> replacement);

    // Enabled, in the order they were enabled.
    std::span<Renderer* const> Renderers() const { return renderers; }
    Camera* MainCamera() const;
    // Enabled, in the order they were enabled.
    std::span<Camera* const> Cameras() const { return cameras; }

    // Hands the world as it is now to the backend, as the Draw phase does every frame; for
    // pictures taken between frames by runs that do not draw each one.
    void Draw();
    // Work that must see the world as it is about to be drawn, run first in every Draw (screen
    // anchors placing labels over the world); frames that are not drawn do not pay for it.
    void AddBeforeDraw(std::function<void()> pass) { beforeDraw.push_back(std::move(pass)); }
    // The nodes under `stage` seen by the camera on `camera` into a picture of that many pixels,
    // lit by the stage's own lights, on a transparent background. The stage is a tree of its own,
    // inactive, so nothing in it runs or shows in frames: what is active in its own right under the
    // stage is drawn. Empty when the backend makes no pictures.
    PixelImage DrawPicture(const Node& stage, const Camera& camera, int width, int height);
    // Off: the Draw phase skips the frame (renderers still advance), so that a headless run pays
    // nothing for frames no one sees and draws only through Draw().
    void SetDrawsEveryFrame(bool value) { drawsEveryFrame = value; }

private:
    friend class Renderer;
    friend class Camera;
    friend class Light;

    struct DrawItem {
        const Renderer* renderer;
        bool backdrop;
        int queue;
        float depth;          // along the camera's forward
        std::uint32_t order;  // registration order, so equal keys keep a stable order
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);

    void AdvanceRenderers();
    void SortCameras();
    void DrawCamera(const Camera& camera);
    // Sorts `items` into drawing order and hands them to the backend under `pass`.
    void SubmitItems(std::vector<DrawItem>& items, const CameraPass& pass, std::span<const LightData> passLights);

    std::vector<Renderer*> renderers;
    // The enabled renderers that advance each frame, in the same order as in `renderers`.
    std::vector<Renderer*> advancing;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    // Per-frame scratch, kept between frames.
    std::vector<Camera*> cameraOrder;
    std::vector<LightData> lightData;  // the lights of the camera being drawn
    std::vector<DrawItem> drawItems;

    std::vector<std::function<void()>> beforeDraw;
    std::unique_ptr<RenderBackend> backend;
    std::optional<UiDrawList> ui;  // made when a backend first draws the UI
    Vec2 screenSize = kDefaultScreenSize;
    bool drawsEveryFrame = true;
    FrameHook advanceHook;
    FrameHook drawHook;
};

}  // namespace engine
