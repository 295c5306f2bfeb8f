// ProgressionAnalyticsService: the second analytics SDK: initialisation, design events and level
// progression events.
#pragma once

#include <string>

namespace publisher {

enum class ProgressionStatus { Start, Complete, Fail };

class ProgressionAnalyticsService {
public:
    // The name the SDK's own object carries in the scene.
    static constexpr const char* kObjectName = "ProgressionAnalytics";

    virtual ~ProgressionAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    // The SDK's object reports the app going to the background and back, and quitting.
    virtual void OnSessionPaused(bool paused) = 0;
    virtual void OnSessionQuit() = 0;
};

}  // namespace publisher
