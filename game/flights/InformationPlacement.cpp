#include "game/flights/InformationPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "game/flights/AirPort.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {
constexpr float kMinPixels = 1.0f;  // closer on screen than this, there is no side to tell
}

void InformationPlacement::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Node* start = Departure();
    if (!camera || !anchor || !airport || !start) return;
    const engine::Vec2 here(camera->WorldToScreenPoint(airport->GetNode().Position()));
    const engine::Vec2 away = here - engine::Vec2(camera->WorldToScreenPoint(start->Position()));
    if (glm::length(away) < kMinPixels) return;
    const engine::Vec2 side = glm::normalize(away);
    anchor->offset = side * distance;
    // The point of the plate's edge that faces the pin is its pivot, so the plate lies wholly on
    // that side: the middle of the bottom edge straight above, a corner on a diagonal.
    const float reach = std::max(std::abs(side.x), std::abs(side.y));
    anchor->GetNode().EnsureRect().pivot = engine::Vec2(0.5f) - side / (2.0f * reach);
}

engine::Node* InformationPlacement::Departure() const {
    if (!airport) return nullptr;
    if (airport->inFly) return airport->target.Get();
    engine::Node* picked = LevelContainer::instance ? LevelContainer::instance->clickedAirport.Get() : nullptr;
    return picked != &airport->GetNode() ? picked : nullptr;
}

}  // namespace skyroutes
