/*
 * Stores the UI's pixel size and refuses unusable values.
 */
#include "engine/ui/Screen.h"

#include <sstream>

#include "engine/core/Log.h"

namespace engine {

void Screen::SetSize(Vec2 pixels) {
    // Negating the whole test also refuses NaN, for which >= is false.
    if (!(pixels.x >= 1.0f && pixels.y >= 1.0f)) {
        std::ostringstream message;
        message << "Screen: size " << pixels.x << "x" << pixels.y << " refused, keeping " << size.x << "x" << size.y;
        Log::Warning(message.str());
        return;
    }
    size = pixels;
}

}  // namespace engine
