// RestartableHangar: what the game manager needs of the hangar to reopen it after the scene was
// restarted while it was open. The hangar registers itself here; the frame knows no more of it.
#pragma once

namespace skyroutes {

class RestartableHangar {
public:
    virtual ~RestartableHangar() = default;
    virtual void SetHangarActive(int hangarActive) = 0;
    virtual int GetHangarActive() const = 0;
    virtual void OpenHangar() = 0;

    // The hangar of the running scene, or null.
    static inline RestartableHangar* current = nullptr;
};

}  // namespace skyroutes
