// LandingNotices: tells a player who has put the game away that planes have landed, in one desktop
// notice per batch ("2 planes landed: 68 coins waiting"). While the app is in the background the
// world stands still, and on return it is rebuilt from the store with the time away flown
// (TimeManager). So at the pause this foresees, from the flights in the air, when each will have
// landed and what it pays, and follows the paused time in batches (LandingBatcher). Nothing is
// noticed with notices switched off, when the pause does not rebuild the world (so no time away
// is flown), or once the player is back.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/flights/LandingBatcher.h"

namespace skyroutes {

class LandingNotices : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // "1 plane landed: 34 coins waiting", "2 planes landed: 68 coins waiting".
    static std::string Text(int planes, int coins);

private:
    void Foresee();
    void Follow(float seconds);

    LandingBatcher batcher;
    engine::ListenerId listener = 0;
};

}  // namespace skyroutes
