/*
 * Owns SDL, the window, the OpenGL ES context and the Gpu, and passes on what SDL reports.
 * PumpEvents drains the queue into Impl::Handle, which keeps the events about closing, pausing and
 * the window itself and leaves the rest to InputTranslator. Pauses go straight to the callback
 * from the settings, while closing only sets a flag for IsClosed.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/fatal_error.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/gpu.h"
#include "engine/window/input_translator.h"

namespace polvera {
namespace {

void SetHints() {
    // Input treats fingers and the mouse alike, so an imitation of one by the other would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back button then arrives as a key, which InputTranslator turns into Escape, and does not
    // leave the application.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
#ifdef __LINUX__
    // Left alone, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
#endif
}

struct VideoSystem {
    VideoSystem() {
        // SDL reads some of these hints while it starts, so they come before SDL_Init.
        SetHints();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError("no display to open a window on: {}", SDL_GetError());
    }
    ~VideoSystem() { SDL_Quit(); }
};

// SDL applies these attributes when it creates the window and the context, so this has to run
// before both.
void AskForGles() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// SDL_Quit closes it.
void OpenAccelerometer() {
    // A device without sensors is no error: the game then just gets no tilt.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

void UpdateTextInput() {
    // Calls SDL only when the wish and the state differ, as this runs at every pump.
    if (Input::WantsText() == bool(SDL_IsTextInputActive())) return;
    Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

struct Window::Impl {
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreenSize();

    // Members are destroyed from the last to the first: the Gpu while its context lives, then the
    // context, the window and SDL. Keep them in this order.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    std::optional<Gpu> gpu;
    InputTranslator translator;
    // Must hold a callable, since the events call it without a check. It may hear false without a
    // true before it, as gaining focus also reports the end of a pause.
    std::function<void(bool)> setPaused;
    bool isClosed = false;
};

void Window::Impl::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: isClosed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        default: translator.Translate(event, window.get());
    }
}

void Window::Impl::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: setPaused(false); break;
        // Keys let go while another window has the focus are not reported here, and would
        // otherwise seem held.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Get().ReleaseAll(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
    }
}

void Window::Impl::UpdateScreenSize() {
    glm::ivec2 pixels;
    // Asks for pixels, which on a dense display outnumber the units of the window's settings.
    SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
    Screen::Resize(pixels.x, pixels.y);
}

Window::Window(WindowSettings settings) : impl(std::make_unique<Impl>()) {
    impl->setPaused = std::move(settings.setPaused);
    AskForGles();
    impl->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null, so the one check below covers both failures.
    if (impl->window) impl->context.reset(SDL_GL_CreateContext(impl->window.get()));
    if (!impl->context) throw FatalError("no usable OpenGL ES 3.0 graphics: {}", SDL_GetError());
    // Creating the context has also made it current, so the Gpu can be built now.
    impl->gpu.emplace();
    SDL_GL_SetSwapInterval(0);  // the frame pacer keeps the time
    impl->UpdateScreenSize();
    SDL_DisableScreenSaver();
    OpenAccelerometer();
}

Window::~Window() = default;

void Window::PumpEvents() {
    UpdateTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) impl->Handle(event);
}

// Given no event to fill, SDL leaves what it finds in the queue for the next PumpEvents.
void Window::WaitForEvent() {
    // A signal becomes an event only when SDL next looks, so the sleep has a limit.
    SDL_WaitEventTimeout(nullptr, 250);
}

bool Window::IsClosed() const {
    return impl->isClosed;
}

void Window::Present() {
    SDL_GL_SwapWindow(impl->window.get());
}

}  // namespace polvera
