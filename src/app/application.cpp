#include "app/application.h"

#include "scenes/register_scenes.h"

namespace polvera {

Application::Application(const ApplicationOptions& options) : platform(options.platform), engine(options.engine) {
    RegisterScenes();
    Scenes::Load(kSplashScene);
}

void Application::Frame(double realSeconds) {
    platform.Update();
    engine.Frame(realSeconds);
}

void Application::SetPaused(bool paused) {
    engine.SetPaused(paused);
    if (paused) platform.Flush();
}

void Application::Quit() {
    engine.QuitNow();
    platform.Flush();
}

}  // namespace polvera
