/*
 * Queues trigger names in `pending` and plays them from LateUpdate, which first swaps the queue
 * into `playing`, so clips and listeners can set triggers without disturbing the loop.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Animator::SetClip(const std::string& trigger, Clip clip) {
    if (clip)
        clips[trigger] = std::move(clip);
    else
        clips.erase(trigger);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Animator: [" + GetNode().Path() + "] is not active, trigger '" + trigger + "' dropped");
        return;
    }
    if (!IsTriggerPending(trigger)) pending.push_back(trigger);
}

// Reaches only `pending`: called from a clip, it does not stop triggers already in the batch being
// played.
void Animator::ResetTrigger(const std::string& trigger) { std::erase(pending, trigger); }

bool Animator::IsTriggerPending(const std::string& trigger) const {
    return std::find(pending.begin(), pending.end(), trigger) != pending.end();
}

void Animator::LateUpdate() {
    // A clip may set further triggers; those wait for the next frame.
    playing.swap(pending);
    for (const std::string& trigger : playing) {
        lastTrigger = trigger;
        fired.push_back(trigger);
        if (auto it = clips.find(trigger); it != clips.end()) {
            Clip clip = it->second;  // the clip may replace itself while it runs
            clip();
        }
        triggered.Invoke(trigger);
    }
    // The next swap hands this list to `pending`, so names left in it would play again.
    playing.clear();
}

}  // namespace engine
