// Frame cost of the render world: registered renderers advanced and submitted to the null backend.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

// A globe-like scene: opaque and transparent meshes, badges, route trails and one effect.
void BuildScene(Application& app, int meshes) {
    Scene& scene = app.Scenes().ActiveScene();
    scene.CreateNode("Camera").AddComponent<Camera>().taggedMain = true;
    scene.CreateNode("Sun").AddComponent<Light>();
    // One sphere and two materials serve all the meshes, so the count changes the number of
    // renderers, not the amount of geometry stored.
    auto mesh = MeshBuilder::Sphere(16, 32, 1.0f);
    auto solid = std::make_shared<Material>("solid");
    auto glass = std::make_shared<Material>("glass", Color::White(), MaterialKind::Transparent);
    for (int i = 0; i < meshes; ++i) {
        Node& node = scene.CreateNode("Mesh");
        // Rows of 20, with depth cycling from 10 to 16: mesh 47 goes to (7, 2, 15).
        node.SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 10.0f + static_cast<float>(i % 7)});
        // Every fourth mesh is transparent. Of 100 meshes, 25 are glass, 10 carry a badge and 4 a
        // trail.
        node.AddComponent<MeshRenderer>(mesh, i % 4 == 0 ? glass : solid);
        if (i % 10 == 0) node.AddComponent<SpriteRenderer>().billboard = true;
        if (i % 25 == 0) node.AddComponent<TrailRenderer>();
    }
    auto& effect = scene.CreateNode("Effect").AddComponent<ParticleSystem>();
    // About one new particle for each 1/60 s step.
    effect.rateOverTime = 60.0f;
}

void BM_RenderFrame(benchmark::State& state) {
    Application app;
    BuildScene(app, static_cast<int>(state.range(0)));
    app.Advance(1.0);  // let the trails and particles fill up
    for (auto _ : state) app.Step(1.0f / 60.0f);
    // Items are meshes alone; badges, trails and particles add to the time but not to the count.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderFrame)->Arg(100)->Arg(1000);

void BM_BuildSphere(benchmark::State& state) {
    // Each iteration also frees the mesh it built. DoNotOptimize keeps the compiler from dropping
    // the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(MeshBuilder::Sphere(64, 128, 1.0f));
}
BENCHMARK(BM_BuildSphere);

}  // namespace
