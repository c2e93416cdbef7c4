/*
 * Chooses the scene to load at start-up, then passes the host's frames, pauses and quit on to the
 * engine and the platform, in an order that matters.
 */
#include "app/application.h"

#include "app/keyboard_driving.h"
#include "engine/core/fatal_error.h"
#include "game/devtools/debug_options_panel.h"
#include "platform/build.h"
#include "scenes/devtools/test_scenes.h"
#include "scenes/register_scenes.h"

namespace polvera {
namespace {

// An empty name returns before the debug check, so a release build starts normally without the
// option.
std::string FirstScene(const std::string& wanted) {
    if (wanted.empty()) return kSplashScene;
    if (!Build::IsDebug()) throw FatalError("--scene: only a debug build can start in another scene");
    if (!Scenes::CanLoad(wanted)) throw FatalError("--scene: there is no scene named \"{}\"", wanted);
    if (!IsTestScene(wanted)) return wanted;
    // A test scene needs the game's managers: the game boots as usual, and the menu opens the scene.
    DebugOptionsPanel::OpenAfterMenu(wanted);
    return kSplashScene;
}

}  // namespace

Application::Application(const ApplicationOptions& options) : platform(options.platform), engine(options.engine) {
    RegisterScenes();
    AddKeyboardDriving();
    Scenes::Load(FirstScene(options.firstScene));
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
    // The engine goes first, so that what the game stores on OnAppQuit is still in the flush.
    engine.QuitNow();
    platform.Flush();
}

}  // namespace polvera
