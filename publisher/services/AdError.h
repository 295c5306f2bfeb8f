// AdError: a failed load or display as the ad-mediation SDK reports it: a code whose name is
// logged, a message, and the waterfall of a failed load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "publisher/services/AdInfo.h"

namespace publisher {

enum class AdErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
    InvalidAdUnitId,
};

std::string_view AdErrorCodeName(AdErrorCode code);
// The code of that name, or nothing when none is called so.
std::optional<AdErrorCode> AdErrorCodeNamed(std::string_view name);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::optional<WaterfallInfo> waterfallInfo;
};

}  // namespace publisher
