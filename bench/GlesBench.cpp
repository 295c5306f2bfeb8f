// Frame cost of the OpenGL ES backend on a game-like scene drawn offscreen (Mesa's llvmpipe where
// there is no GPU): a textured globe, 40 city badges with labels, 40 planes with trails moving
// round it, and 40 UI cards with text and progress bars. Reports the median frame time (glFinish
// included), draw calls per frame and the process's resident memory.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/EarthTexture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gles/GlesOffscreenContext.h"
#include "engine/render/gles/GlesRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Used alike for cities, planes and cards, so changing it scales all three together.
constexpr int kCount = 40;
constexpr float kGlobeRadius = 1.0f;
constexpr int kWarmUpFrames = 60;  // trails fill up, the atlas gets its glyphs

// One plane's circular path: two perpendicular unit vectors span its plane, and speed is in
// radians per second. The node belongs to the scene; this only points to it.
struct Plane {
    Node* node;
    Vec3 axisA;
    Vec3 axisB;
    float speed;
};

// Scatters the cities without random numbers, so each run draws the same scene. The first angle
// stays within -50 to 49 and the second within -60 to 59; i = 3 gives -50 + 11 = -39 and -60 + 39
// = -21. The factor 1.01 lifts the point off the globe's surface, so badges don't fight it for
// depth.
Vec3 CityPoint(int i) {
    return MeshBuilder::SpherePoint(-50.0f + static_cast<float>((i * 37) % 100), -60.0f + static_cast<float>((i * 53) % 120),
                                    kGlobeRadius * 1.01f);
}

// Paints a white disc of radius 20 with a yellow ring out to radius 30, and full transparency
// beyond.
PixelImage Badge() {
    PixelImage badge(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixel indices run from 0 to 63, so 31.5 is the exact middle and the disc comes out
            // symmetric.
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            std::uint8_t* p = badge.Pixel(x, y);
            p[0] = 255, p[1] = d < 20.0f ? 255 : 200, p[2] = d < 20.0f ? 255 : 40;
            p[3] = d < 30.0f ? 255 : 0;
        }
    return badge;
}

Node& UiNode(Node& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    Node& node = parent.CreateChild("Ui");
    RectData& rect = node.EnsureRect();
    // With both anchors on one point there is no stretch, so sizeDelta is the node's actual size.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return node;
}

// Builds the scene in its constructor and then moves only the planes. It keeps a reference to the
// application's scene and pointers to nodes in it, so it must not be used after the application is
// gone.
class BenchScene {
public:
    explicit BenchScene(Application& app) : scene(app.Scenes().ActiveScene()) {
        TextureLibrary::Current().Register("city-badge", Badge());
        // Has to run before BuildCityLabels, which projects the cities through the camera made
        // here.
        BuildWorld();
        BuildCityLabels();
        BuildCards();
    }

    // Places each plane from the absolute time rather than by a step, so no rounding error builds
    // up. At time 0 a plane is at axisA; a quarter turn later it is at axisB, in both cases 1.08
    // globe radii from the centre.
    void MovePlanes(float time) {
        for (const Plane& plane : planes) {
            const float angle = time * plane.speed;
            plane.node->SetPosition((plane.axisA * std::cos(angle) + plane.axisB * std::sin(angle)) * (kGlobeRadius * 1.08f));
        }
    }

private:
    void BuildWorld() {
        Node& cameraNode = scene.CreateNode("Camera");
        cameraNode.SetPosition({0.0f, 0.0f, -3.4f});
        camera = &cameraNode.AddComponent<Camera>();
        camera->fieldOfView = 40.0f;
        camera->backgroundColor = Color::Hex(0x050A1A);
        scene.CreateNode("Sun").AddComponent<Light>();
        scene.CreateNode("Globe").AddComponent<MeshRenderer>(
            MeshBuilder::Sphere(48, 96, kGlobeRadius),
            std::make_shared<Material>("Globe", Color::White(), MaterialKind::Lit, EarthTexture::kName));
        // One mesh and one material are shared by all the planes.
        auto planeMesh = MeshBuilder::Cone(0.02f, 0.06f, 8);
        auto planeMaterial = std::make_shared<Material>("Plane", Color::Hex(0xF4F4F4));
        for (int i = 0; i < kCount; ++i) {
            Node& city = scene.CreateNode("City");
            city.SetPosition(CityPoint(i));
            SpriteRenderer& badge = city.AddComponent<SpriteRenderer>();
            badge.sprite = "city-badge";
            badge.billboard = true;
            badge.size = Vec2(0.06f);

            Node& node = scene.CreateNode("Plane");
            node.AddComponent<MeshRenderer>(planeMesh, planeMaterial);
            TrailRenderer& trail = node.AddComponent<TrailRenderer>();
            trail.time = 2.0f;
            trail.startWidth = 0.015f;
            trail.minVertexDistance = 0.01f;
            const Vec3 a = Normalize(CityPoint(i));
            // The cross product is perpendicular to both cities' directions, so it is a valid
            // second axis for the circle through a. It needs two cities that don't lie on one line
            // through the centre, or there would be nothing to normalise. Speeds run from 0.3 to
            // 0.69, so the planes drift apart.
            planes.push_back({&node, a, Normalize(glm::cross(a, CityPoint(i + 7))), 0.3f + 0.01f * static_cast<float>(i)});
        }
    }

    void BuildCityLabels() {
        Node& canvas = scene.CreateNode("Labels");
        const Canvas& labels = canvas.AddComponent<Canvas>();
        for (int i = 0; i < kCount; ++i) {
            // Projected once only: neither the camera nor the cities move afterwards. The result
            // depends on the screen size, which must therefore be set before the scene is built.
            const Vec3 screen = camera->WorldToScreenPoint(CityPoint(i));
            const Vec2 at = labels.ScreenToCanvas(Vec2(screen)) + Vec2(0.0f, 40.0f);
            Text& label = UiNode(canvas, Vec2(0.0f), at, {240.0f, 50.0f}).AddComponent<Text>();
            label.SetText("City " + std::to_string(i + 1));
            label.fontSize = 30.0f;
            label.alignment = TextAnchor::MiddleCenter;
        }
    }

    void BuildCards() {
        Node& canvasNode = scene.CreateNode("Cards");
        canvasNode.AddComponent<Canvas>().sortOrder = 1;
        for (int i = 0; i < kCount; ++i) {
            // The card's top left corner in a grid of four columns and ten rows, measured from the
            // canvas's top left. Steps of 265 by 190 leave 10 units between cards of 255 by 180.
            // Card 5 is in column 1, row 1, at (285, -210); adding half a card puts its centre at
            // (412.5, -300).
            const Vec2 at{20.0f + static_cast<float>(i % 4) * 265.0f, -20.0f - static_cast<float>(i / 4) * 190.0f};
            Node& card = UiNode(canvasNode, {0.0f, 1.0f}, at + Vec2(127.5f, -90.0f), {255.0f, 180.0f});
            Image& background = card.AddComponent<Image>();
            background.sprite = "rounded";
            background.color = Color(1.0f, 1.0f, 1.0f, 0.8f);
            Text& title = UiNode(card, {0.5f, 1.0f}, {0.0f, -35.0f}, {230.0f, 50.0f}).AddComponent<Text>();
            title.SetText("<b>Route " + std::to_string(i + 1) + "</b>");
            title.fontSize = 32.0f;
            title.color = Color::Hex(0x1B2A49);
            Text& detail = UiNode(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 40.0f}).AddComponent<Text>();
            detail.SetText("Paris - Tokyo  <color=#2E8B57>$1,250</color>");
            detail.fontSize = 22.0f;
            detail.color = Color::Hex(0x394B6A);
            Node& track = UiNode(card, {0.5f, 0.0f}, {0.0f, 30.0f}, {230.0f, 22.0f});
            Image& trackImage = track.AddComponent<Image>();
            trackImage.sprite = "rounded";
            trackImage.color = Color::Hex(0xD5DBE5);
            Node& fillNode = track.CreateChild("Fill");
            RectData& fillRect = fillNode.EnsureRect();
            // Anchors on opposite corners with no extra size make the fill cover the whole track.
            fillRect.anchorMin = Vec2(0.0f);
            fillRect.anchorMax = Vec2(1.0f);
            fillRect.sizeDelta = Vec2(0.0f);
            Image& fill = fillNode.AddComponent<Image>();
            fill.sprite = "rounded";
            fill.type = ImageType::Filled;
            fill.color = Color::Hex(0x3A8DFF);
            ProgressBar& bar = track.AddComponent<ProgressBar>();
            bar.fill = fill;
            bar.value = static_cast<float>(i % 10) / 8.0f;
        }
    }

    Scene& scene;
    Camera* camera = nullptr;
    std::vector<Plane> planes;
};

// Reads the resident size that Linux reports in kB and converts it: 51200 gives 50. Returns 0
// where the file or the line can't be found.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// Sets up context, application, backend and scene in that order, and the inner block takes the
// last three down while the context still exists.
void BM_GlesFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Screen::SetSize({static_cast<float>(width), static_cast<float>(height)});
    std::unique_ptr<GlesOffscreenContext> context = GlesOffscreenContext::Create(width, height);
    if (!context) {
        state.SkipWithError("no offscreen OpenGL ES context");
        return;
    }
    {
        Application app;
        RenderWorld::Current().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        std::unique_ptr<GlesRenderBackend> made = GlesRenderBackend::Create();
        // Taken before the pointer is moved into the render world, which owns the backend from
        // then on; the reference serves to read the draw calls later.
        GlesRenderBackend& backend = *made;
        RenderWorld::Current().SetBackend(std::move(made));
        BenchScene scene(app);
        float time = 0.0f;
        // Advances by a fixed 1/60 s whatever the real frame takes, so slow and fast machines draw
        // the same sequence of frames.
        const auto frame = [&] {
            time += 1.0f / 60.0f;
            scene.MovePlanes(time);
            app.Step(1.0f / 60.0f);
            glFinish();  // the software rasteriser works behind the calls; count its time too
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();

        std::vector<double> milliseconds;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Only the middle element needs its sorted place, so a full sort is unnecessary. With an
        // even count this is the upper of the two middle values: of 10 samples, the sixth
        // smallest.
        std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2, milliseconds.end());
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["draw_calls"] = backend.DrawCallsLastFrame();
        state.counters["rss_MB"] = ResidentMegabytes();
        // Comes after the last use of `backend` and before the context goes away.
        RenderWorld::Current().SetBackend(nullptr);
    }
    // These settings are static and outlive the application, so they are put back for the next
    // run.
    Screen::SetSize(Screen::kDefaultSize);
    FontMetrics::SetDefault(nullptr);
}
// Wall-clock time is used because a software rasteriser may work on other threads, which the main
// thread's CPU time would miss.
BENCHMARK(BM_GlesFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
