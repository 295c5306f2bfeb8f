// GlesOffscreenContext: EGL display, context and framebuffer set-up, each step logged on failure.
#include "engine/render/gles/GlesOffscreenContext.h"

#include <EGL/eglext.h>

#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Opens an EGL display, makes an OpenGL ES 3 context current on it and builds a framebuffer of the
// asked size. Create runs Open before MakeFramebuffer, as framebuffer calls need a current
// context; the first step to fail logs its reason and gives null, and the destructor then takes
// down what was made so far. The display helpers answer EGL_NO_DISPLAY on failure, which lets
// OpenDisplay move on to the next kind.
bool HasExtension(const char* list, std::string_view name) {
    if (!list) return false;
    // Compared word by word: a plain substring search would also accept a longer name that merely
    // contains this one.
    std::istringstream words{std::string(list)};
    for (std::string word; words >> word;)
        if (word == name) return true;
    return false;
}

// Initialising a display that is already initialised succeeds again, so another context on it does
// no harm here.
bool Initialize(EGLDisplay display) { return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr); }

// The function belongs to an extension and is looked up at run time. A found address does not
// prove support, so OpenDisplay checks the extension list first.
EGLDisplay PlatformDisplay(EGLenum platform, void* native) {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    return getPlatformDisplay ? getPlatformDisplay(platform, native, nullptr) : EGL_NO_DISPLAY;
}

// Asks for at most one device, so with several the first one listed is used.
EGLDisplay DeviceDisplay() {
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    EGLDeviceEXT device{};
    EGLint count = 0;
    if (!queryDevices || !queryDevices(1, &device, &count) || count < 1) return EGL_NO_DISPLAY;
    return PlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device);
}

// Surfaceless first: it needs neither a display server nor a render node's permissions.
EGLDisplay OpenDisplay() {
    // Without a display this lists the client extensions, which are needed before one is chosen.
    // It is null where EGL cannot tell, and HasExtension takes that as none.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        const EGLDisplay display = PlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY);
        if (Initialize(display)) return display;
    }
    if (HasExtension(clientExtensions, "EGL_EXT_platform_device")) {
        const EGLDisplay display = DeviceDisplay();
        if (Initialize(display)) return display;
    }
    // Also reached when a platform was listed but its display did not initialise.
    const EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return Initialize(display) ? display : EGL_NO_DISPLAY;
}

std::string EglError() { return "EGL error " + std::to_string(eglGetError()); }
}  // namespace

std::unique_ptr<GlesOffscreenContext> GlesOffscreenContext::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("GlesOffscreenContext: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " has no pixels");
        return nullptr;
    }
    std::unique_ptr<GlesOffscreenContext> offscreen(new GlesOffscreenContext());
    offscreen->width = width;
    offscreen->height = height;
    if (!offscreen->Open() || !offscreen->MakeFramebuffer()) return nullptr;
    return offscreen;
}

bool GlesOffscreenContext::Open() {
    display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        Log::Warning("GlesOffscreenContext: no EGL display (surfaceless, device or default): " + EglError());
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        Log::Warning("GlesOffscreenContext: EGL cannot bind OpenGL ES: " + EglError());
        return false;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    const bool surfaceless = HasExtension(extensions, "EGL_KHR_surfaceless_context");
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_NONE};
    EGLConfig config{};
    EGLint configs = 0;
    // A failed call counts as no config found, so a single test below handles both.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs)) configs = 0;
    // Surfaceless platforms may offer no configs at all; a configless context suits them.
    if (configs == 0 && !(surfaceless && HasExtension(extensions, "EGL_KHR_no_config_context"))) {
        Log::Warning("GlesOffscreenContext: no EGL config for OpenGL ES 3 pbuffers");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // configs is 0 here only where the context can do without both a config and a surface.
    context = eglCreateContext(display, configs ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        Log::Warning("GlesOffscreenContext: no OpenGL ES 3 context: " + EglError());
        return false;
    }
    // Drawing goes to the framebuffer object, so one pixel is enough: the pbuffer exists only
    // because eglMakeCurrent wants a surface. If it cannot be made, eglMakeCurrent fails and logs.
    if (!surfaceless) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        pbuffer = eglCreatePbufferSurface(display, config, pbufferAttributes);
    }
    if (!eglMakeCurrent(display, pbuffer, pbuffer, context)) {
        Log::Warning("GlesOffscreenContext: the context cannot be made current: " + EglError());
        return false;
    }
    return true;
}

bool GlesOffscreenContext::MakeFramebuffer() {
    if (target.Make(width, height, GL_DEPTH24_STENCIL8)) return true;
    Log::Warning("GlesOffscreenContext: a " + std::to_string(width) + "x" + std::to_string(height) +
                 " framebuffer is not complete");
    return false;
}

// The display stays initialised: EGL shares it with every other context of the process.
GlesOffscreenContext::~GlesOffscreenContext() {
    // The pbuffer and the framebuffer are made after the context, so without one there is nothing
    // to free.
    if (context == EGL_NO_CONTEXT) return;
    // Another context may be current by now, and framebuffer names mean something only in their
    // own. The release happens here because the context is gone by the time the member's
    // destructor runs.
    if (eglMakeCurrent(display, pbuffer, pbuffer, context)) target.Release();
    // A context that is still current is not really destroyed until it is let go.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    if (pbuffer != EGL_NO_SURFACE) eglDestroySurface(display, pbuffer);
}

}  // namespace engine
