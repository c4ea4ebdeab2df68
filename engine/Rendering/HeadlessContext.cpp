/*
 * Creates OpenGL ES 3 contexts through EGL without a window or a drawing surface. The first call
 * to Available or Open sets up a display and configuration that the contexts share for the rest of
 * the process. Open leaves its new context current on the calling thread, so with several contexts
 * MakeCurrent has to come before drawing with another one.
 */
#include "engine/Rendering/HeadlessContext.h"

#include <epoxy/egl.h>
#include <fmt/format.h>

namespace Engine {
namespace {

struct Display {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    std::string error;
};

// Reading the EGL error also resets it, so this must run before any further EGL call.
std::string EglError(const char* what) {
    return fmt::format("{} failed (EGL error 0x{:x})", what, static_cast<unsigned>(eglGetError()));
}

Display OpenDisplay() {
    Display result;
    // Client extensions are queried without a display, which is why this test can come before one
    // is opened.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        result.error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return result;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        result.error = EglError("opening the surfaceless EGL display");
        return result;
    }
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, attributes, &result.config, 1, &count) ||
        count < 1) {
        result.error = EglError("choosing an OpenGL ES 3 configuration");
        return result;
    }
    // Stored only after every step has succeeded, so a display other than EGL_NO_DISPLAY means the
    // configuration is usable too; Available relies on this.
    result.display = display;
    return result;
}

// A failure is kept as well: later calls return the same error without trying again.
const Display& SharedDisplay() {
    static const Display display = OpenDisplay();
    return display;
}

}  // namespace

bool HeadlessContext::Available(std::string* error) {
    const Display& display = SharedDisplay();
    if (error != nullptr) {
        *error = display.error;
    }
    return display.display != EGL_NO_DISPLAY;
}

std::unique_ptr<HeadlessContext> HeadlessContext::Open(std::string& error) {
    if (!Available(&error)) {
        return nullptr;
    }
    const Display& display = SharedDisplay();
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display.display, display.config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError("creating an OpenGL ES 3.0 context");
        return nullptr;
    }
    std::unique_ptr<HeadlessContext> result(new HeadlessContext(context));
    result->MakeCurrent();
    return result;
}

HeadlessContext::~HeadlessContext() {
    EGLDisplay display = SharedDisplay().display;
    // EGL puts off destroying a context while it is current, so it is unbound first; another
    // current context is left alone.
    if (eglGetCurrentContext() == _context) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, static_cast<EGLContext>(_context));
}

void HeadlessContext::MakeCurrent() const {
    eglMakeCurrent(SharedDisplay().display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(_context));
}

}  // namespace Engine
