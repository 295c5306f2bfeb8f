// WebCanvas: the page's canvas (#canvas) with a WebGL 2 context, the browser's OpenGL ES 3.0.
// The canvas fills its place in the page in CSS pixels; its drawing buffer follows that size times
// the device pixel ratio, so the game draws at the screen's own resolution.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/WindowPlatform.h"

namespace engine {

class WebCanvas : public WindowPlatform::Window {
public:
    static constexpr const char* kTarget = "#canvas";

    // The canvas with its context current, or null with `error` saying why (no WebGL 2).
    static std::unique_ptr<WebCanvas> Open(std::string& error);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // The canvas's size on the page and its top-left corner in the window, in CSS pixels (what
    // pointer events use).
    Vec2 CssSize() const;
    Vec2 CssOrigin() const;
    // Sizes the drawing buffer to the page size times the device pixel ratio; its size in pixels.
    Vec2 FitDrawingBuffer();
    Vec2 PixelSize() const;

private:
    WebCanvas() = default;

    int context = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
};

}  // namespace engine
