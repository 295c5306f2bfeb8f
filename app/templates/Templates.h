// Templates: registers every template the game loads by path, once at start-up.
#pragma once

namespace skyroutes {

// The plane card, the four plane models, the destination row, the flights, the route line and the coin,
// and the pictures of the tutorial hints.
void RegisterTemplates();

}  // namespace skyroutes
