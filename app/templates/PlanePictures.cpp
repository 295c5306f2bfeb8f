/*
 * Stages each tier's model with a key light and a camera, then fits the camera to the model's mesh
 * points. Register hands the studio one Shot per tier, whose callback runs Stage.
 */
#include "app/templates/PlanePictures.h"

#include "app/templates/PlaneModelTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Light.h"

namespace skyroutes {

namespace {

// From in front of the right wing and above: the nose points down to the left, both wings and
// the fin read, as on a store page.
constexpr engine::Vec3 kViewFrom{0.9f, 1.1f, 1.0f};
// A direction from the plane towards the light; it is normalised before use, so its length has no
// effect.
constexpr engine::Vec3 kKeyLightFrom{-0.4f, 1.0f, 0.8f};
constexpr float kFieldOfView = 30.0f;

void Stage(engine::Node& stage, int tier) {
    const engine::Template model = engine::Resources::Load(PlaneModelTemplate::Path(tier));
    // Without a template the stage stays empty, with no camera either.
    if (!model) return;
    engine::Node& plane = stage.CreateChild(model.Name());
    model.Builder()(plane);
    engine::Node& key = stage.CreateChild("KeyLight");
    key.SetRotation(engine::LookRotation(-engine::Normalize(kKeyLightFrom)));
    key.AddComponent<engine::Light>();
    engine::Node& eye = stage.CreateChild("Camera");
    eye.SetRotation(engine::LookRotation(-engine::Normalize(kViewFrom)));
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    // Gathered after the builder has run, since the meshes come from it; an empty result only
    // warns, and Frame is still called.
    const std::vector<engine::Vec3> points = engine::PictureStudio::MeshPoints(plane);
    if (points.empty()) engine::Log::Warning("PlanePictures: [" + model.Path() + "] has no meshes to picture");
    engine::PictureStudio::Frame(camera, points, 1.0f, PlanePictures::kMargin);
}

}  // namespace

engine::PictureStudio::Shot PlanePictures::Shot(int tier) {
    // Captures the tier by value because the callback outlives this call.
    return {kSize, kSize, [tier](engine::Node& stage) { Stage(stage, tier); }};
}

void PlanePictures::Register() {
    // Tiers count from 1, giving "plane-picture-1" to "plane-picture-4".
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) engine::PictureStudio::Register(Name(tier), Shot(tier));
}

}  // namespace skyroutes
