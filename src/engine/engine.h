#pragma once

#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/dev_overlay.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointers.h"

namespace polvera {

struct EngineSettings {
    std::uint64_t seed = 1;
};

/// One run of the engine: owns its systems and puts a frame in order. Destroying it resets all global state.
/// Whoever owns it supplies the time, so the same frame serves a window, a script and a test.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();

    /// Raised first in every frame: the place to deliver answers from outside.
    Event<> onFrameStart;

    /// Runs one frame, `realSeconds` after the last. Throws FatalError when the game cannot go on.
    void Frame(double realSeconds);

    /// Whether Frame draws. Drawing needs a Gpu, and changes nothing that the game can see.
    bool drawsEveryFrame = false;
    /// Draws the present state: for a host that wants only some frames.
    void Draw();

    /// The application has gone to the background, or is back.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    /// Ends the application: OnAppQuit is sent at the end of this frame.
    static void Quit() { Get().isQuitRequested = true; }
    /// For the host, between frames: sends OnAppQuit at once, unless it has been sent.
    void QuitNow();
    bool HasQuit() const { return hasQuit; }

private:
    Stage stage;
    Scenes scenes;
    Physics physics;
    Input input;
    Audio audio;
    Graphics graphics;
    Interface interface;
    DevOverlay devOverlay;
    Pointers pointers;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasQuit = false;
};

}  // namespace polvera
