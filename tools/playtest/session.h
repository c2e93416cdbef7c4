#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/application.h"
#include "app/program.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/offscreen_display.h"
#include "playtest/bus_watch.h"
#include "playtest/data_folder.h"
#include "playtest/driving/race_watch.h"
#include "playtest/frame_timer.h"
#include "playtest/watchdog.h"

namespace polvera::playtest {

struct SessionOptions {
    /// An empty data folder means a fresh install.
    PlatformOptions platform{.virtualClock = DateTime::Parse("2027-01-15T12:00:00"), .opensLinks = false};
    ScreenSize size;
    int framesPerSecond = 45;
    std::uint64_t seed = 1;
    bool rendersEveryFrame = false;
    bool isRealtime = false;
};

/// One run of the game on the virtual clock. Whatever runs frames throws as soon as one of them goes wrong.
class Session {
public:
    Session(const SessionOptions& options, std::ostream& output);

    const SessionOptions options;
    /// For what commands print.
    std::ostream& output;

    bool HasStarted() const { return hasStarted; }
    /// Whether the game has asked to quit.
    bool HasQuit() const { return application->HasQuit(); }
    void RunFrame();
    /// Rounds up to whole frames.
    void RunFor(double seconds);
    /// Asks before the first frame and after each. False when the limit comes first.
    bool RunUntil(double limitSeconds, const std::function<bool()>& isDone);
    void SpendInBackground(double seconds);
    /// Draws the present state.
    void Draw();

    /// Fails for an unexpected error in the log or a transform that is not finite.
    void Check();
    /// Quits the game and shuts it down, with the same checks.
    void Finish();
    /// Closes the game as a player would and starts it again on the same data folder.
    void Restart();

    void Allow(std::string text) { watchdog.Allow(std::move(text)); }
    FrameTimer& Timer() { return timer; }
    BusWatch& Bus() { return bus; }
    const RaceWatch& Race() const { return race; }

private:
    LogWatchdog watchdog;
    DataFolder dataFolder;
    std::optional<OffscreenDisplay> display;  // opened for the first picture
    std::optional<Application> application;
    BusWatch bus;
    RaceWatch race;
    FrameTimer timer;
    FramePacer pacer;
    bool hasStarted = false;
};

}  // namespace polvera::playtest
