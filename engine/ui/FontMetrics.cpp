/*
 * Holds one process-wide metrics object, created as the fixed-ratio one on first use.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/FixedRatioFontMetrics.h"

namespace engine {

std::shared_ptr<const FontMetrics>& FontMetrics::Current() {
    static std::shared_ptr<const FontMetrics> current = std::make_shared<FixedRatioFontMetrics>();
    return current;
}

// The reference lasts until SetDefault replaces the metrics, unless another owner keeps them.
const FontMetrics& FontMetrics::Default() { return *Current(); }

void FontMetrics::SetDefault(std::shared_ptr<const FontMetrics> metrics) {
    Current() = metrics ? std::move(metrics) : std::make_shared<FixedRatioFontMetrics>();
}

}  // namespace engine
