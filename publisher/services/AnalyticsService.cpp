// AnalyticsService: the names dependency states are logged under.
#include "publisher/services/AnalyticsService.h"

namespace publisher {

// Maps each dependency state to its enumerator's spelling through one switch; the views point at
// string literals, so callers may keep them without copying.
std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer 8; with no default
    // case above, compilers can warn when a new state lacks a name.
    return "UnavailableOther";
}

}  // namespace publisher
