/*
 * Grows its node to 1.1 and then back to 1.0, 0.05 seconds each way, so one pulse takes 0.1
 * seconds.
 */
#include "game/flights/CoinPanelObserver.h"

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"

namespace skyroutes {

void CoinPanelObserver::Scale() {
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(GetNode(), kPulseScale, kPulseSeconds))
        .Append(engine::Tween::Scale(GetNode(), 1.0f, kPulseSeconds))
        .SetMotion(engine::Motion::Decorative);
}

}  // namespace skyroutes
