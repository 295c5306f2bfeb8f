// Templates: registers every template the game loads by path, and the pictures the game draws
// itself, once at start-up.
#pragma once

namespace skyroutes {

// The plane card, the four plane models, the destination row, the flights, the route line and the
// coin; the pictures of the tutorial hints, of the settings widget, of the planes and of the cities.
void RegisterTemplates();

}  // namespace skyroutes
