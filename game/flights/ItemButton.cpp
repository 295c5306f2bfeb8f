/*
 * A tap sends the plane at the picked airport to this row's destination, then turns the card to
 * its progress view and binds it to the world's last jet.
 */
#include "game/flights/ItemButton.h"

#include "game/flights/AirPort.h"
#include "game/flights/Fliyng.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

void ItemButton::StartGo() {
    LevelContainer* world = LevelContainer::instance.Get();
    AirPort* destination = air.Get();
    ItemPlane* card = IP.Get();
    if (!world || !destination || !card) return;
    destination->LeavePlane(world->clickedAirport.Get(), destination);
    if (card->Starting) card->Starting->SetActive(false);
    if (card->Progress) card->Progress->SetActive(true);
    card->jet = world->lastJet;
    // Without a last jet both references end null, and the card's Update skips time and bar.
    card->fly = world->lastJet ? world->lastJet->GetNode().GetComponentInChildren<Fliyng>(true) : nullptr;
}

}  // namespace skyroutes
