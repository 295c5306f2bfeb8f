// RenderWorld: registration, the per-frame advance and the draw walk over cameras and queues.
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/FontFamily.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

namespace {
// Keeps lists of plain pointers to enabled components and turns them into backend calls. One hook
// advances the renderers that ask for it; the other draws, running the before-draw passes, then
// each camera from the lowest depth up, then the UI. For a camera the renderers are filtered by
// layer, sorted and submitted. Pictures of a stage go through the same sorting and submitting,
// with lists gathered from a node tree instead of the register.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Keeps the order of the rest: cameras choose Main by it and draws stay deterministic.
template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

// Depth counts only inside a blended queue: at depths 10 and 4 the one at 10 goes first, while two
// opaque items of one queue go by `order`. That last key differs for each item in a list, so
// std::sort, which is not stable, still gives one fixed result.
bool DrawsBefore(const auto& a, const auto& b) {
    if (a.backdrop != b.backdrop) return a.backdrop;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= Material::kFirstBlendedQueue && a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
}
}  // namespace

RenderWorld::RenderWorld() : backend(std::make_unique<NullRenderBackend>()) {
    advanceHook = FrameHook(FramePhase::AfterLateUpdate, [this] { AdvanceRenderers(); });
    drawHook = FrameHook(FramePhase::Draw, [this] {
        // The switch is tested here and not in Draw(), so a direct call still draws while it is
        // off.
        if (drawsEveryFrame) Draw();
    });
}

RenderWorld& RenderWorld::Current() { return Application::Current().GetService<RenderWorld>(); }

void RenderWorld::SetScreenSize(Vec2 size) {
    // Written as a negated "all good" test so that NaN, which fails every comparison, is refused
    // too.
    if (!(size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y))) {
        Log::Warning("RenderWorld: screen size " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                     " ignored, keeping " + std::to_string(screenSize.x) + "x" + std::to_string(screenSize.y));
        return;
    }
    screenSize = size;
}

void RenderWorld::SetBackend(std::unique_ptr<RenderBackend> replacement) {
    // `backend` is never left null, so the draw code calls it unchecked. The old backend is
    // destroyed here, which ends any reference taken from Backend().
    backend = replacement ? std::move(replacement) : std::make_unique<NullRenderBackend>();
}

Camera* RenderWorld::MainCamera() const {
    // With several tagged cameras the one enabled first wins, whatever their depths.
    for (Camera* camera : cameras)
        if (camera->taggedMain) return camera;
    return nullptr;
}

void RenderWorld::Add(Renderer& renderer) {
    AddOnce(renderers, renderer);
    if (renderer.advancesEachFrame) AddOnce(advancing, renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    RemoveFrom(renderers, renderer);
    if (renderer.advancesEachFrame) RemoveFrom(advancing, renderer);
}

void RenderWorld::Add(Camera& camera) { AddOnce(cameras, camera); }
void RenderWorld::Remove(Camera& camera) { RemoveFrom(cameras, camera); }
void RenderWorld::Add(Light& light) { AddOnce(lights, light); }
void RenderWorld::Remove(Light& light) { RemoveFrom(lights, light); }

void RenderWorld::AdvanceRenderers() {
    // Goes by index and reads the size anew, so a renderer that registers another one while
    // advancing may make the vector reallocate.
    for (std::size_t i = 0; i < advancing.size(); ++i) advancing[i]->AdvanceFrame();
}

void RenderWorld::Draw() {
    // Runs before the cameras are sorted and read, so a pass may still move nodes and cameras for
    // this very frame.
    for (const auto& pass : beforeDraw) pass();
    backend->BeginFrame(screenSize);
    SortCameras();
    for (const Camera* camera : cameraOrder) DrawCamera(*camera);
    if (backend->DrawsUi()) {
        // Made once and kept; a backend that draws no UI never causes the font to be fetched here.
        if (!ui) ui.emplace(FontFamily::DejaVuSans());
        ui->Build(CanvasRegistry::Current().Sorted(), screenSize, TextureLibrary::Current());
        backend->DrawUi(*ui);
    }
    backend->EndFrame();
}

void RenderWorld::SortCameras() {
    // Insertion sort: stable for equal depths without the buffer std::stable_sort allocates.
    cameraOrder.assign(cameras.begin(), cameras.end());
    for (std::size_t i = 1; i < cameraOrder.size(); ++i) {
        Camera* camera = cameraOrder[i];
        std::size_t j = i;
        // The strict comparison keeps equal depths in the order they were enabled: A at 1, B at 0
        // and C at 0 become B, C, A.
        for (; j > 0 && cameraOrder[j - 1]->depth > camera->depth; --j) cameraOrder[j] = cameraOrder[j - 1];
        cameraOrder[j] = camera;
    }
}

void RenderWorld::DrawCamera(const Camera& camera) {
    const CameraPass pass = camera.Pass();
    const Vec3 forward = camera.GetNode().Forward();
    drawItems.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Renderer* renderer = renderers[i];
        if ((camera.cullingMask & renderer->LayerBit()) == 0) continue;
        // Distance along the view direction, not straight to the camera: a node 8 ahead and 5 to
        // the side has depth 8, and one behind is negative. It is taken at the node's position,
        // whatever the size of what it draws.
        const float depth = glm::dot(renderer->GetNode().Position() - pass.position, forward);
        drawItems.push_back({renderer, renderer->backdrop, renderer->RenderQueue(), depth, static_cast<std::uint32_t>(i)});
    }
    lightData.clear();
    for (const Light* light : lights)
        if (light->ShinesFor(camera.cullingMask)) lightData.push_back(light->Data());
    SubmitItems(drawItems, pass, lightData);
}

void RenderWorld::SubmitItems(std::vector<DrawItem>& items, const CameraPass& pass, std::span<const LightData> passLights) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return DrawsBefore(a, b); });
    backend->BeginCamera(pass, passLights);
    std::size_t i = 0;
    // Sorting has put the backdrop items in front, so they form one run; `i` then carries on into
    // the second loop. Without any, the backend gets no backdrop calls at all.
    if (!items.empty() && items.front().backdrop) {
        backend->BeginBackdrop();
        for (; i < items.size() && items[i].backdrop; ++i) items[i].renderer->Submit(*backend, pass);
        backend->EndBackdrop();
    }
    for (; i < items.size(); ++i) items[i].renderer->Submit(*backend, pass);
}

namespace {
// What a stage draws with: the enabled components of the nodes active in their own right.
template <class T>
void CollectStaged(const Node& node, std::vector<const T*>& out) {
    for (const auto& component : node.Components())
        if (const auto* typed = dynamic_cast<const T*>(component.get()); typed && typed->Enabled()) out.push_back(typed);
    // Only children are tested for being active, so the inactive stage itself is still searched,
    // while an inactive child drops its whole subtree. Parents come before children, which sets
    // the `order` of equal items.
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) CollectStaged(*child, out);
}
}  // namespace

PixelImage RenderWorld::DrawPicture(const Node& stage, const Camera& camera, int width, int height) {
    // The size is checked first, so the backend is never asked for an empty picture; once
    // BeginPicture has returned true, EndPicture must follow.
    if (width <= 0 || height <= 0 || !backend->BeginPicture(width, height)) return {};
    // Kept apart from the frame's lists: a picture may be drawn while a frame walks them.
    std::vector<const Renderer*> staged;
    CollectStaged(stage, staged);
    std::vector<const Light*> stagedLights;
    CollectStaged(stage, stagedLights);
    std::vector<LightData> passLights;
    for (const Light* light : stagedLights) passLights.push_back(light->Data());
    // Uses the picture's own proportions, 2 for 200 by 100, instead of the screen's.
    CameraPass pass = camera.Pass(static_cast<float>(width) / static_cast<float>(height));
    pass.clear = CameraClear::Nothing;  // the picture starts transparent
    const Vec3 forward = camera.GetNode().Forward();
    std::vector<DrawItem> items;
    // No culling mask is applied here: whatever was collected from the stage is drawn, on any
    // layer.
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const float depth = glm::dot(staged[i]->GetNode().Position() - pass.position, forward);
        items.push_back({staged[i], staged[i]->backdrop, staged[i]->RenderQueue(), depth, static_cast<std::uint32_t>(i)});
    }
    SubmitItems(items, pass, passLights);
    return backend->EndPicture();
}

}  // namespace engine
