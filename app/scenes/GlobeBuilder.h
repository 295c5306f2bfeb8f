// GlobeBuilder: the 3D world of the scene "Game": the globe with its four looks, an airport at each
// city of the content with its pin and the overlays drawn as UI over it (its name, the information
// panel, the VIP customer), the camera on its rig, the sun and the stars.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace skyroutes::content {
struct City;
}

namespace skyroutes {

struct GlobeNodes {
    std::vector<engine::Ref<engine::Node>> airports;  // unlock order
    std::vector<engine::Ref<engine::Node>> informations;  // the airports' information panels
    engine::Ref<engine::Node> earth;
    std::vector<engine::Ref<engine::Node>> earths;  // the area looks
    engine::Ref<engine::Node> camera;               // its parent is the rig
};

struct GlobeBuilder {
    static constexpr float kCameraFieldOfView = 50.0f;

    // An airport for each city, in the cities' order.
    static GlobeNodes Build(engine::Scene& scene, std::span<const content::City> cities);

private:
    static engine::Node& BuildGlobe(engine::Scene& scene, GlobeNodes& nodes);
    static void BuildAirports(engine::Node& globe, std::span<const content::City> cities, GlobeNodes& nodes);
    static engine::Node& BuildCamera(engine::Scene& scene, engine::Node& globe);
    static void BuildSky(engine::Scene& scene);
};

}  // namespace skyroutes
