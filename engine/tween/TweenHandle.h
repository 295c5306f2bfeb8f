// TweenHandle: a small copyable handle to a tween or a sequence. It never owns: once its tween has
// died (completed, killed, or with its target) every query reads as inactive and every control
// does nothing, so a kept handle is always safe to use.
#pragma once

#include "engine/tween/TweenId.h"

namespace engine {

struct TweenRecord;
class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;

    TweenId Id() const { return id; }
    bool IsActive() const;
    // Active and not paused (a tween inside a sequence follows its sequence).
    bool IsPlaying() const;
    void Pause();
    void Play();
    // complete: jump to the end value and run OnComplete first. A tween inside a sequence goes only
    // with its sequence.
    void Kill(bool complete = false);

    // Seconds played since the delay ended, over every loop.
    float Elapsed() const;
    // How far through it is, 0 to 1; through the current loop for one that loops for ever.
    float Progress() const;
    // One loop's length: a tween's duration, or the span of what a sequence holds.
    float Duration() const;

protected:
    explicit TweenHandle(TweenId tweenId) : id(tweenId) {}
    // The live record, or null for a stale handle or no application.
    TweenRecord* Record() const;
    // The record while its options may change: not once it is inside a sequence (logged).
    TweenRecord* Editable() const;
    // The application's tween manager; only while a record was found.
    static TweenManager& Manager();

    TweenId id;
};

}  // namespace engine
