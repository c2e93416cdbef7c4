#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/platform.h"

namespace polvera {

struct ApplicationOptions {
    PlatformOptions platform;
    EngineSettings engine;
    /// For debug builds: a scene to start in, instead of the splash scene.
    std::string firstScene;
};

/// The whole game, without a window or a clock: its host supplies input and time. The splash scene arrives in the
/// first frame.
class Application {
public:
    explicit Application(const ApplicationOptions& options);

    void Frame(double realSeconds);

    /// Pausing saves, because a phone may end a paused application without another word.
    void SetPaused(bool paused);
    bool IsPaused() const { return engine.IsPaused(); }

    /// The orderly end, for the host to call after the last frame: OnAppQuit is sent and the stores are written.
    void Quit();
    /// Also true once the game has asked to end.
    bool HasQuit() const { return engine.HasQuit(); }

private:
    Platform platform;  // first, because objects still use the stores while the engine destroys them
    Engine engine;
};

}  // namespace polvera
