/*
 * Update counts down two independent one-shot delays, one in seconds and one in frames. A slot is
 * idle when its callback is empty, and its counter then stands still. The seconds slot is served
 * first, so a frame delay set by its callback is already counted in the same Update.
 */
#include "game/frame/DelayManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace skyroutes {

void DelayManager::Awake() {
    if (instance) {
        engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::KeepAcrossLoads(GetNode());
}

void DelayManager::Update() {
    if (onCompleteWithDuration) {
        duration -= engine::Time::deltaTime;
        if (duration <= 0.0f) {
            // The slot is cleared after the callback, so a delay set from inside it is lost.
            Callback fire = onCompleteWithDuration;
            fire();
            CancelDuration();
        }
    }
    if (onCompleteWithFrameCount) {
        frameCount -= 1;
        // A count of 3 goes to 2, 1, 0 and fires on the third Update; 1, 0 or a negative count
        // fires on the first.
        if (frameCount <= 0) {
            // Calling a copy keeps the running function alive if it cancels or replaces its own
            // slot.
            Callback fire = onCompleteWithFrameCount;
            fire();
            CancelFrameCount();
        }
    }
}

void DelayManager::DelayWithDuration(float _duration, Callback _onComplete) {
    onCompleteWithDuration = std::move(_onComplete);
    duration = _duration;
}

void DelayManager::DelayWithFrameCount(int _frameCount, Callback _onComplete) {
    onCompleteWithFrameCount = std::move(_onComplete);
    frameCount = _frameCount;
}

void DelayManager::CancelDuration() {
    onCompleteWithDuration = nullptr;
    duration = 0.0f;
}

void DelayManager::CancelFrameCount() {
    onCompleteWithFrameCount = nullptr;
    frameCount = 0;
}

void DelayManager::CancelAll() {
    CancelDuration();
    CancelFrameCount();
}

}  // namespace skyroutes
