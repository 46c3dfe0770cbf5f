#include "engine/render/gl/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine::gl {

OffscreenContext::OffscreenContext() {
    constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (_display && eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version);
    if (!_context)
        throw std::runtime_error("no offscreen OpenGL ES 3 context is available");
    MakeCurrent();
}

// The display is left initialised: it is one for the whole process, and other contexts may be using it.
OffscreenContext::~OffscreenContext() {
    if (eglGetCurrentContext() == _context)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void OffscreenContext::MakeCurrent() const {
    if (eglGetCurrentContext() != _context)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

// GL is asked rather than EGL, because a window's context may have been made through GLX.
bool OffscreenContext::AnyIsCurrent() {
    return glGetString(GL_VERSION) != nullptr;
}

} // namespace engine::gl
