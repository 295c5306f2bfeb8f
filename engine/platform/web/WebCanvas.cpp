// WebCanvas: the WebGL 2 context's attributes and the drawing buffer's size.
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace engine {

namespace {
// The rectangle is measured from the viewport's corner, as an event's clientX and clientY are, so
// the two can be subtracted directly. The selector must match an element: querySelector gives null
// otherwise, and reading from that throws.
EM_JS(double, CanvasLeft, (const char* selector), {
    return document.querySelector(UTF8ToString(selector)).getBoundingClientRect().left;
});
EM_JS(double, CanvasTop, (const char* selector), {
    return document.querySelector(UTF8ToString(selector)).getBoundingClientRect().top;
});
}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without an alpha channel the page behind never shows through, whatever alpha the drawing
    // leaves in the buffer.
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    // As the desktop window: no multisampling, which costs a software renderer half its frame rate.
    attributes.antialias = false;
    // The page's own copy of the picture (a screenshot of the page, a test reading the canvas)
    // is taken after the browser has shown the frame.
    attributes.preserveDrawingBuffer = true;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(kTarget, &attributes);
    if (handle <= 0) {
        error = "this browser offers no WebGL 2 context";
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) {
        // No WebCanvas holds the handle yet, so no destructor would release it on this path.
        emscripten_webgl_destroy_context(handle);
        error = "the WebGL 2 context could not be made current";
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    canvas->context = handle;
    canvas->FitDrawingBuffer();
    return canvas;
}

WebCanvas::~WebCanvas() {
    if (context > 0) emscripten_webgl_destroy_context(context);
}

Vec2 WebCanvas::CssSize() const {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(kTarget, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 WebCanvas::CssOrigin() const {
    return {static_cast<float>(CanvasLeft(kTarget)), static_cast<float>(CanvasTop(kTarget))};
}

// Each side is rounded to the nearest whole pixel: 333 CSS pixels at a ratio of 1.5 make 499.5, so
// 500.
Vec2 WebCanvas::FitDrawingBuffer() {
    const Vec2 css = CssSize();
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(css.x * ratio));
    const int height = static_cast<int>(std::lround(css.y * ratio));
    int currentWidth = 0;
    int currentHeight = 0;
    emscripten_get_canvas_element_size(kTarget, &currentWidth, &currentHeight);
    // Setting a canvas's size clears its drawing buffer even when the numbers are the same, so
    // this happens only on a real change. A canvas with no layout size, such as a hidden one,
    // keeps its last buffer.
    if (width > 0 && height > 0 && (width != currentWidth || height != currentHeight))
        emscripten_set_canvas_element_size(kTarget, width, height);
    // Read back from the canvas, since a skipped resize leaves a size other than the one computed
    // above when that had a zero side.
    return PixelSize();
}

Vec2 WebCanvas::PixelSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(kTarget, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
