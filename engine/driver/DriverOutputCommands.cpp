// DriverOutputCommands: log lines and service calls since the last ask, and frames as PNG files.
#include "engine/driver/DriverOutputCommands.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/driver/DriverError.h"
#include "engine/io/ServiceCalls.h"

namespace engine {

// Reports what the run has put out: recent log lines, recent service calls and the current frame
// as an image. The first two are plain functions that take what has gathered and wrap it in a
// reply. The screenshot needs its driver, captured by reference, and asks it for the provider at
// each request, so a provider set after registration is still found.
void DriverOutputCommands::Register(Driver& driver) {
    driver.Register("log", Log);
    driver.Register("services", Services);
    driver.Register("screenshot", [&driver](const DriverRequest& request) { return Screenshot(driver, request); });
}

Driver::Reply DriverOutputCommands::Log(const DriverRequest&) {
    // Qualified because the member function Log hides the class of that name here.
    return {{"lines", engine::Log::TakeRecent()}};
}

Driver::Reply DriverOutputCommands::Services(const DriverRequest&) {
    Driver::Reply calls = Driver::Reply::array();
    for (const nlohmann::json& call : ServiceCalls::TakeRecent()) calls.push_back(Driver::Reply(call));
    return {{"calls", calls}};
}

Driver::Reply DriverOutputCommands::Screenshot(const Driver& driver, const DriverRequest& request) {
    const std::string file = request.String("file");
    if (file.empty()) throw DriverError("\"file\" must name a file");
    const Driver::ScreenshotProvider& provider = driver.GetScreenshotProvider();
    // Tested first, since calling an empty std::function throws std::bad_function_call instead of
    // a DriverError.
    if (!provider) throw DriverError("this run draws no frames, so there is nothing to capture");
    std::string error;
    if (!provider(file, error)) throw DriverError(error.empty() ? "the renderer could not capture the frame" : error);
    return {{"file", file}};
}

}  // namespace engine
