// DriverOutputCommands: what the run has produced besides the scene: log, services, screenshot.
#pragma once

#include "engine/driver/Driver.h"

namespace engine {

class DriverOutputCommands {
public:
    static void Register(Driver& driver);

private:
    static Driver::Reply Log(const DriverRequest& request);
    static Driver::Reply Services(const DriverRequest& request);
    static Driver::Reply Screenshot(const Driver& driver, const DriverRequest& request);
};

}  // namespace engine
