// GuidedTutorial: the flags of the guided first-play tutorial that the world and the HUD consult,
// and the one step they call. The tutorial registers itself here; with none registered every flag
// reads false, which is how a player who has finished it plays.
#pragma once

namespace skyroutes {

class GuidedTutorial {
public:
    virtual ~GuidedTutorial() = default;
    // The tutorial's flags `tutorial`, `tutorialupgrade` and `cameralocked`.
    virtual bool IsTutorial() const = 0;         // the purchase-and-flight stage runs
    virtual bool IsTutorialUpgrade() const = 0;  // the hangar upgrade stage runs
    virtual bool IsCameraLocked() const = 0;     // the globe and camera stand still
    virtual void OpenBuyPanel() = 0;
    // The trip steps: a plane was sent (`GOTARGET`), a plane landed (`TARGETFINISH`), a tier-1
    // plane was bought (`CloseBuyPanel`). A tutorial that does not follow them keeps these.
    virtual void GoTarget() {}
    virtual void TargetFinish() {}
    virtual void CloseBuyPanel() {}
    // The hangar steps: the flag `onUp` (the hangar may not close yet), the hangar opened
    // (`OpenUpgradePanel`), a part bought (`UpgradeClickPanel`), the hangar closed (`UpgradeClickPanel2`).
    virtual bool IsOnUp() const { return false; }
    virtual void OpenUpgradePanel() {}
    virtual void UpgradeClickPanel() {}
    virtual void UpgradeClickPanel2() {}

    // The tutorial of the running scene, or null; the tutorial clears it when it goes.
    static inline GuidedTutorial* instance = nullptr;

    static bool Running() { return instance && instance->IsTutorial(); }
    static bool UpgradeRunning() { return instance && instance->IsTutorialUpgrade(); }
    static bool CameraLocked() { return instance && instance->IsCameraLocked(); }
    static bool OnUp() { return instance && instance->IsOnUp(); }
};

}  // namespace skyroutes
