/*
 * Sets up EGL without a window system and makes an OpenGL ES 3 context current on the calling
 * thread.
 */
#include "engine/render/gl/headless_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "engine/base/allocator.h"

namespace Engine::Gl {

void UseHeadlessContext() {
    SettleAllocator();
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Statics, so display and context are made on the first call, and later calls just make the
    // same context current again.
    static const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    static const EGLContext context = eglInitialize(display, nullptr, nullptr)
                                          ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion)
                                          : EGL_NO_CONTEXT;
    // There is no surface and so no window framebuffer: drawing has to go into framebuffer
    // objects.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error("OpenGL ES 3.0 is not available without a window");
    }
}

}  // namespace Engine::Gl
