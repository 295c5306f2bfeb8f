// GuidedTutorial: the flags of the guided first-play tutorial that the world and the HUD consult,
// and the one step they call. The tutorial registers itself here; with none registered every flag
// reads false, which is how a player who has finished it plays.
#pragma once

namespace skyroutes {

class GuidedTutorial {
public:
    virtual ~GuidedTutorial() = default;
    virtual bool tutorial() const = 0;         // the purchase-and-flight stage runs
    virtual bool tutorialupgrade() const = 0;  // the hangar upgrade stage runs
    virtual bool cameralocked() const = 0;     // the globe and camera stand still
    virtual void OpenBuyPanel() = 0;

    // The tutorial of the running scene, or null; the tutorial clears it when it goes.
    static inline GuidedTutorial* instance = nullptr;

    static bool Running() { return instance && instance->tutorial(); }
    static bool UpgradeRunning() { return instance && instance->tutorialupgrade(); }
    static bool CameraLocked() { return instance && instance->cameralocked(); }
};

}  // namespace skyroutes
