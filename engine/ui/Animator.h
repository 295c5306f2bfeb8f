// Animator: plays named clips when triggers are set. A trigger set during a frame is taken at
// that frame's LateUpdate (triggers set together play in the order set, each once); ResetTrigger
// takes back one not yet played. The game builds each clip from tweens and hands it over as a
// function. What fired is kept for tests and the automation interface.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Animator : public Component {
public:
    using Clip = std::function<void()>;

    // Raised with each trigger as it plays, clip or not.
    Event<const std::string&> triggered;

    void SetClip(const std::string& trigger, Clip clip);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerPending(const std::string& trigger) const;

    // The trigger played last, empty before any.
    const std::string& LastTrigger() const { return lastTrigger; }
    // Every trigger played, oldest first.
    const std::vector<std::string>& FiredTriggers() const { return fired; }

    void LateUpdate() override;
    // A node switched off forgets the triggers it had not played, as a reset animator does.
    void OnDisable() override { pending.clear(); }

private:
    std::unordered_map<std::string, Clip> clips;
    std::vector<std::string> pending;
    std::vector<std::string> playing;  // reused while pending is worked through
    std::string lastTrigger;
    std::vector<std::string> fired;
};

}  // namespace engine
