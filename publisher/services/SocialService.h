// SocialService: the social SDK: initialisation with its callbacks, app activation and app
// events with a value to sum.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace publisher {

class SocialService {
public:
    using OnInitComplete = std::function<void()>;
    // Called with true when the game is shown again after the SDK covered it, false when hidden.
    using OnHideUnity = std::function<void(bool isGameShown)>;

    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(OnInitComplete onInitComplete, OnHideUnity onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum) = 0;
};

}  // namespace publisher
