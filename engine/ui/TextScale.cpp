/*
 * Accepts a new shared percentage only within the inclusive limits, so 50 and 300 pass while 301
 * leaves the old value.
 */
#include "engine/ui/TextScale.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void TextScale::Set(int value) {
    if (value < kSmallestPercent || value > kLargestPercent) {
        Log::Warning("TextScale: " + std::to_string(value) + " % is not a text size, it stays at " +
                     std::to_string(percent) + " %");
        return;
    }
    percent = value;
}

}  // namespace engine
