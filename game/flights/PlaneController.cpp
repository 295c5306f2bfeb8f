/*
 * Start creates the card and fills it from the plane's figures; from then on Update ties card and
 * airport to each other, following any change of PlaneAirport. Update does nothing while either of
 * the two is absent, so the card may come later than the plane's first frame.
 */
#include "game/flights/PlaneController.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/economy/ProgressRunning.h"
#include "game/flights/AirPort.h"
#include "game/flights/ItemPlane.h"

namespace skyroutes {

void PlaneController::Start() { StartCoroutine(MakeCard(), "MakeCard"); }

engine::Routine PlaneController::MakeCard() {
    engine::Node* list = ProgressRunning::instance ? ProgressRunning::instance->content.Get() : nullptr;
    engine::Node* card = engine::Instantiate(kCardTemplate, list);
    if (!card) {
        engine::Log::Warning("PlaneController: [" + std::string(kCardTemplate) + "] not registered, the plane has no card");
        co_return;
    }
    // Card() finds the ItemPlane through this node, so Update can bind nothing until it is set.
    plane = card;
    card->SetLocalScale(engine::Vec3(0.0f));
    engine::Tween::Scale(*card, 1.0f, 0.1f);
    if (ItemPlane* item = card->GetComponent<ItemPlane>()) {
        item->pc = this;
        if (item->planesImg) item->planesImg->sprite = img;
        item->saveNumber = savemoney;
    }
    // The parking slot is a child at a fixed index, so an airport with too few children leaves the
    // plane where it stands.
    if (PlaneAirport && PlaneAirport->ChildCount() > AirPort::kParkingChild)
        engine::Tween::Move(GetNode(), PlaneAirport->Child(AirPort::kParkingChild)->Position(), 0.05f);
    if (trail) trail->SetActive(false);
    co_await engine::EndOfFrame();
}

void PlaneController::Update() {
    ItemPlane* item = Card();
    AirPort* airport = airportOf.On(PlaneAirport.Get());
    if (!item || !airport) return;
    // Both directions are compared before writing, so a settled pair is left untouched each frame.
    if (item->air != airport) item->air = airport;
    if (airport->IP != item) airport->IP = item;
}

ItemPlane* PlaneController::Card() const { return card.On(plane.Get()); }

}  // namespace skyroutes
