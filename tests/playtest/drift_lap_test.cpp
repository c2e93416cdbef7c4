#include <fmt/format.h>
#include <gmock/gmock.h>

#include <iostream>
#include <optional>
#include <sstream>

#include "art/track/layout.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

/// How far round the lap a car has come, in samples of the centre line, counting only forward progress.
class LapCounter {
public:
    explicit LapCounter(const art::TrackLayout& layout) : layout(layout) {}

    void Follow(Vec3 position) {
        const std::size_t count = layout.points.size();
        const std::size_t index = layout.NearestIndex(position);
        if (last) {
            const std::ptrdiff_t step =
                (std::ptrdiff_t(index) - std::ptrdiff_t(*last) + std::ptrdiff_t(count * 3 / 2)) %
                    std::ptrdiff_t(count) -
                std::ptrdiff_t(count / 2);
            progress += step;
        }
        last = index;
    }
    double Laps() const { return double(progress) / double(layout.points.size()); }

private:
    const art::TrackLayout& layout;
    std::optional<std::size_t> last;
    std::ptrdiff_t progress = 0;
};

struct Lap {
    double laps = 0;
    double seconds = 0;
    int crashes = 0;
    double driftShare = 0, meanSlide = 0, meanSpeed = 0;
};

Lap DriveALap(int framesPerSecond, std::string_view tune) {
    std::ostringstream output;
    Session session({.framesPerSecond = framesPerSecond}, output);
    Script("start", fmt::format("set TutorialFinished 1\nuntil 20 scene MainMenu\nrace 1 0 {}\n"
                                "until 20 scene \"Sponsored Track\"\nuntil 30 event RaceStarted\n",
                                tune))
        .RunLines(session);

    const SceneObject& car = GetWithTag("Player");
    const VehicleController& vehicle = car.Get<VehicleController>();
    LapCounter counter(art::TrackLayout::Get("SPONSORED_TRACK_TN"));
    TestDriver driver(DrivingLineOfTheActiveScene());
    TestDriver::Buttons held;
    session.RunUntil(150, [&] {
        counter.Follow(car.transform.Position());
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        return counter.Laps() >= 1;
    });
    PressButtons({}, held);
    // The layout that the counter reads lasts only as long as the game.
    const RaceWatch& race = session.Race();
    const Lap lap{counter.Laps(),    race.Seconds(),   race.Crashes(),
                  race.DriftShare(), race.MeanSlide(), race.MeanSpeed()};
    session.Finish();
    return lap;
}

TEST(DriftLapTest, TheControlTuneDriftsALapOnButtonsAtEveryFrameRate) {
    for (const int fps : {30, 45, 60}) {
        SCOPED_TRACE(fps);
        const Lap lap = DriveALap(fps, "Control");
        EXPECT_GE(lap.laps, 1);
        // The driver may brush a wall once on its way round, which counts as a crash.
        EXPECT_LE(lap.crashes, 1);
        // Floors with room to spare: driver and car together are sensitive, and a small change to either moves a
        // lap's figures by several points. So does the start: how long the car has waited at the line sets where "GO"
        // falls between two physics steps.
        EXPECT_GE(lap.driftShare, 0.4);
        EXPECT_GE(lap.meanSlide, 16);
        EXPECT_GE(lap.meanSpeed, 14);
        std::cout << fmt::format("{} fps: {:.1f} s, drifting {:.0f} %, slide {:.1f}, speed {:.1f}\n", fps, lap.seconds,
                                 lap.driftShare * 100, lap.meanSlide, lap.meanSpeed);
    }
}

}  // namespace
}  // namespace polvera::playtest
