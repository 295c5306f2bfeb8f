// DriverFrameCommands: the driver's commands that run the frame loop and the app's life:
// advance, frames, pause, resume, scene, quit, and stats (FrameStats of the frames shown so far).
#pragma once

#include <cstdint>

#include "engine/driver/Driver.h"

namespace engine {

class DriverFrameCommands {
public:
    // One command may not run more frames than this (about 4.6 hours at 60 frames a second):
    // a typo in "seconds" should fail, not hang the run. Time away is tried with the clock offset.
    static constexpr std::int64_t kMaxFramesPerCommand = 1'000'000;

    static void Register(Driver& driver);

private:
    static Driver::Reply Advance(const DriverRequest& request);
    static Driver::Reply Frames(const DriverRequest& request);
    static Driver::Reply Pause(const DriverRequest& request);
    static Driver::Reply Resume(const DriverRequest& request);
    static Driver::Reply Scene(const DriverRequest& request);
    static Driver::Reply Quit(const DriverRequest& request);
    static Driver::Reply Stats(const DriverRequest& request);

    static float FrameSeconds(const DriverRequest& request);
    static Driver::Reply RunFrames(std::int64_t count, float dt);
};

}  // namespace engine
