// Sequence: tweens, pauses and callbacks laid out on one timeline that plays, loops and dies as a
// whole. It is built before it begins playing (the frame after it is made):
//   Sequence::Create().Append(Tween::Scale(coin, 1.0f, 0.45f)).AppendInterval(0.005f)
//       .Append(Tween::Move(coin, target, 0.9f).SetEase(Ease::InBack)).OnComplete(...);
// A tween inside it is driven by it alone; if the node a tween writes to dies, the sequence dies
// silently with it. In a yoyo loop the backward passes run no callbacks.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    static Sequence Create();

    // At the current end.
    Sequence Append(Tween tween);
    // Beside the tween, interval or callback added last, starting with it.
    Sequence Join(Tween tween);
    // At `atTime` seconds into the sequence, whatever is already there.
    Sequence Insert(float atTime, Tween tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence InsertCallback(float atTime, std::function<void()> callback);

private:
    explicit Sequence(TweenId sequenceId) : TweenOptions<Sequence>(sequenceId) {}
};

}  // namespace engine
