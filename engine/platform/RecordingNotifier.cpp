/*
 * Turns each notice into one JSON entry for ServiceCalls and keeps no state; an empty body is
 * still written.
 */
#include "engine/platform/RecordingNotifier.h"

#include <nlohmann/json.hpp>

#include "engine/io/ServiceCalls.h"

namespace engine {

void RecordingNotifier::Show(const Notice& notice) {
    ServiceCalls::Record({{"service", kService}, {"call", "Show"}, {"title", notice.title}, {"body", notice.body}});
}

}  // namespace engine
