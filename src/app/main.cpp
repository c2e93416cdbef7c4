/*
 * Reads the command line, builds the game and its window, and loops until the window closes or the
 * game quits. Errors thrown on the way end in RunProgram, which turns them into the exit code.
 * While paused, the loop waits for window events instead of running frames.
 */
#include <optional>
#include <random>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"

namespace polvera {
namespace {

void Play(Application& application, Window& window) {
    Engine::Get().drawsEveryFrame = true;
    Audio::Get().SetOutput(AudioOutput::Speakers);  // without any, the game runs silent
    FramePacer pacer;
    while (!window.IsClosed() && !application.HasQuit()) {
        const double seconds = pacer.Wait();
        window.PumpEvents();
        // Asked after the events are pumped, since they can pause the game through setPaused.
        if (application.IsPaused()) {
            window.WaitForEvent();
            // Keeps the time spent waiting out of the next frame's seconds.
            pacer.Restart();
        } else {
            application.Frame(seconds);
            window.Present();
        }
    }
    application.Quit();
}

void Main(int argc, char** argv) {
    ApplicationOptions options{.engine = {.seed = std::random_device()()}};
    ScreenSize size;
    CLI::App commandLine("Polvera 3, a drifting game.", "polvera");
    AddGameOptions(commandLine, options.platform, size);
    commandLine.add_option("--scene", options.firstScene, "The scene to start in (debug builds)")->type_name("NAME");
    if (!ParseCommandLine(commandLine, argc, argv)) return;

    // The window opens only once the settings have been accepted.
    std::optional<Window> window;
    // Declared after the window, so it is destroyed first, while the window still exists.
    Application application(options);
    window.emplace(
        WindowSettings{.title = "Polvera 3", .width = size.width, .height = size.height, .setPaused = [&](bool paused) {
                           application.SetPaused(paused);
                       }});
    Play(application, *window);
}

}  // namespace
}  // namespace polvera

int main(int argc, char** argv) {
    return polvera::RunProgram("polvera", [&] { polvera::Main(argc, argv); });
}
