#include "game/flights/RouteDashes.h"

#include <cmath>
#include <limits>

#include "game/flights/Jet.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {
constexpr float kMinRoute = 1e-4f;  // world units; a shorter line has no direction to measure along
constexpr float kMinAngle = 1e-5f;  // radians

float Angle(engine::Vec3 a, engine::Vec3 b) { return std::acos(engine::Clamp(glm::dot(a, b), -1.0f, 1.0f)); }
}  // namespace

void RouteDashes::Awake() {
    line = GetNode().GetComponent<Jet>();
    if (LevelContainer::instance) flight = LevelContainer::instance->lastJet;
}

void RouteDashes::LateUpdate() {
    if (!trail || !line || !line->jetTarget || trail->Points().empty()) return;
    const engine::Vec3 start = trail->Points().front().position;
    const float length = engine::Distance(start, line->jetTarget->Position());
    const float share = FlownShare();
    trail->solidLength = share < 1.0f && length > kMinRoute ? share * length : std::numeric_limits<float>::infinity();
}

// Measured as angles about the pivot, the globe's centre, since the plane flies higher than the
// line is drawn.
float RouteDashes::FlownShare() const {
    const Jet* plane = flight.Get();
    // A flight of another trip (this trip's was never made) has another destination.
    if (!plane || !plane->jet || plane->air != line->air || !line->phyics) return 1.0f;
    const engine::Vec3 centre = line->phyics->Position();
    const engine::Vec3 from = engine::Normalize(trail->Points().front().position - centre);
    const float route = Angle(from, engine::Normalize(line->jetTarget->Position() - centre));
    if (route < kMinAngle) return 1.0f;
    return engine::Clamp01(Angle(from, engine::Normalize(plane->jet->Position() - centre)) / route);
}

}  // namespace skyroutes
