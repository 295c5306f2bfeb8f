// AdError: the names the codes are logged under.
#include "publisher/services/AdError.h"

namespace publisher {

// Translates error codes to names and back, with the switch as the one table for both directions.
std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified: return "Unspecified";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
        case AdErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AdErrorCode::NoNetwork: return "NoNetwork";
        case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case AdErrorCode::InvalidAdUnitId: return "InvalidAdUnitId";
    }
    // Reached by a value outside the enumeration, such as one cast from a number.
    return "Unspecified";
}

std::optional<AdErrorCode> AdErrorCodeNamed(std::string_view name) {
    // Relies on the codes running from 0 without gaps and on InvalidAdUnitId being last; a code
    // added after it would not be found. The match is exact, including case.
    for (int i = 0; i <= static_cast<int>(AdErrorCode::InvalidAdUnitId); ++i)
        if (AdErrorCodeName(static_cast<AdErrorCode>(i)) == name) return static_cast<AdErrorCode>(i);
    return std::nullopt;
}

}  // namespace publisher
