// DelayManager: one callback after a number of seconds and another after a number of frames,
// each in its own slot; a new delay replaces what was pending in its slot.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class DelayManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    static inline engine::Ref<DelayManager> instance;

    Callback onCompleteWithDuration;
    Callback onCompleteWithFrameCount;
    float duration = 0.0f;
    int frameCount = 0;

    void Awake() override;
    void Update() override;

    void Delay(float _duration, Callback _onComplete) { DelayWithDuration(_duration, std::move(_onComplete)); }
    void Delay(int _frameCount, Callback _onComplete) { DelayWithFrameCount(_frameCount, std::move(_onComplete)); }
    void DelayWithDuration(float _duration, Callback _onComplete);
    void DelayWithFrameCount(int _frameCount, Callback _onComplete);
    void CancelDuration();
    void CancelFrameCount();
    void CancelAll();
};

}  // namespace skyroutes
