/*
 * Owns the running game and moves it on frame by frame. Running for a time or until a condition
 * comes down to RunFrame, which steps the game, samples the race, draws if asked and then checks
 * for errors. Finish destroys the application, so no frame may follow it unless Restart builds a
 * new one.
 */
#include "playtest/session.h"

#include <cmath>
#include <thread>

#include "engine/core/screen.h"
#include "platform/clocks.h"
#include "platform/stores.h"

namespace polvera::playtest {
namespace {

ApplicationOptions ToApplicationOptions(const SessionOptions& options, const DataFolder& dataFolder) {
    ApplicationOptions result{options.platform, {.seed = options.seed}};
    result.platform.dataDir = dataFolder.Path();
    return result;
}

}  // namespace

Session::Session(const SessionOptions& options, std::ostream& output)
    : options(options),
      output(output),
      dataFolder(options.platform.dataDir),
      application(std::in_place, ToApplicationOptions(options, dataFolder)) {
    Screen::Resize(options.size.width, options.size.height);
    // A new install asks for a language first; `set isLanguageSet 0` shows that.
    if (!DeviceStore().Has("isLanguageSet")) DeviceStore().SetInt("isLanguageSet", 1);
}

void Session::RunFrame() {
    if (options.isRealtime) pacer.Wait(options.framesPerSecond);
    hasStarted = true;
    // Taken before the frame so that the warning comes once, in the frame that asks to quit.
    const bool hadQuit = application->HasQuit();
    timer.Measure([this] { application->Frame(1.0 / options.framesPerSecond); });
    race.Sample();
    if (options.rendersEveryFrame) Draw();
    // Random play finds the exit button sooner or later, and that is no fault.
    if (application->HasQuit() && !hadQuit) Log::Warning("the game has asked to quit; the script goes on");
    Check();
}

void Session::RunFor(double seconds) {
    RunUntil(seconds, [] { return false; });
}

bool Session::RunUntil(double limitSeconds, const std::function<bool()>& isDone) {
    constexpr double kRoundingSlack = 1e-6;
    // Part frames round up: 0.05 s at 30 frames a second is 1.5, so 2 frames. The slack keeps 0.07
    // s at 100, which comes out a hair over 7, from becoming 8. The condition is asked before the
    // first frame and again after the last.
    for (double left = std::ceil(limitSeconds * options.framesPerSecond - kRoundingSlack); !isDone(); --left) {
        if (left <= 0) return false;
        RunFrame();
    }
    return true;
}

void Session::SpendInBackground(double seconds) {
    application->SetPaused(true);
    if (options.isRealtime) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    Platform::Get().PassTime(seconds);
    application->SetPaused(false);
}

void Session::Draw() {
    // Made at the first drawing, so a run that never draws has no display.
    if (!display) display.emplace();
    timer.MeasureDrawing([this] {
        Engine::Get().Draw();
        display->Finish();
    });
}

void Session::Check() {
    watchdog.Check();
    CheckTransforms();
}

void Session::Finish() {
    application->Quit();
    application.reset();
    // Looks once more after the shutdown, but leaves out the transforms, whose application is
    // gone.
    watchdog.Check();
}

void Session::Restart() {
    // The clocks are read before Finish takes the old application down. The data folder stays the
    // same, so the new application starts on the files that the old one left.
    ApplicationOptions next = ToApplicationOptions(options, dataFolder);
    // Both clocks go on where they were.
    next.platform.virtualClock = Clocks::DeviceNow();  // local time is universal on a virtual clock
    next.platform.virtualClockMemory = Clocks::Get().Memory();
    Finish();
    display.reset();
    application.emplace(next);
    hasStarted = false;
}

}  // namespace polvera::playtest
