/*
 * Sets up OpenGL ES 3 through EGL on Mesa's surfaceless platform and draws to a pbuffer. The
 * constructor goes from display to configuration, surface and context, and creates the Gpu once
 * the context is current. Impl's destructor starts from the Gpu and works back.
 */
#include "engine/window/offscreen_display.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <optional>

#include "engine/core/fatal_error.h"
#include "engine/core/screen.h"
#include "engine/render/gl.h"

namespace polvera {

struct OffscreenDisplay::Impl {
    ~Impl() {
        // Must go first, while the context is still current. Left to itself, the member would be
        // destroyed only after this body, when the context is gone.
        gpu.reset();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }

    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    std::optional<Gpu> gpu;
};

OffscreenDisplay::OffscreenDisplay() : impl(std::make_unique<Impl>()) {
    const auto require = [](bool succeeded) {
        if (!succeeded) throw FatalError("no usable OpenGL ES 3.0 graphics (EGL error {:#x})", eglGetError());
    };
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, Screen::Width(), EGL_HEIGHT, Screen::Height(), EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint count = 0;
    require(eglInitialize(impl->display, nullptr, nullptr));
    // EGL also reports success when no configuration matches, hence the check of the count.
    require(eglChooseConfig(impl->display, wanted, &config, 1, &count) && count == 1);
    impl->surface = eglCreatePbufferSurface(impl->display, config, size);
    impl->context = eglCreateContext(impl->display, config, EGL_NO_CONTEXT, version);
    // Catches a failure of either call above, and makes the context current only when both have
    // worked.
    require(impl->surface && impl->context &&
            eglMakeCurrent(impl->display, impl->surface, impl->surface, impl->context));
    impl->gpu.emplace();
}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Finish() {
    glFinish();
}

}  // namespace polvera
