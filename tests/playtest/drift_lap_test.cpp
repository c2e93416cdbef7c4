/*
 * Puts the test driver on the circuit and judges the cars' handling by the figures of a lap or
 * race. One path drives inside the session's loop, with LapCounter turning positions into laps,
 * and stops after one; the other leaves the driving to the script and reads the race's result.
 * Both copy their figures into a Lap before the session finishes, and the tests hold these against
 * fixed bounds or each other.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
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
    // Only a reference is kept, so the layout must outlive the counter.
    explicit LapCounter(const art::TrackLayout& layout) : layout(layout) {}

    void Follow(Vec3 position) {
        const std::size_t count = layout.points.size();
        const std::size_t index = layout.NearestIndex(position);
        if (last) {
            // Takes the shorter way round, so that passing the last sample is a small step: with
            // 100 points, 98 to 3 gives (3 - 98 + 150) % 100 - 50 = 5, and 3 to 98 gives -5, which
            // lowers progress. The added lap and a half keeps the dividend positive, as % would
            // keep a minus sign. A move of more than half a lap between calls would count in the
            // wrong direction.
            const std::ptrdiff_t step =
                (std::ptrdiff_t(index) - std::ptrdiff_t(*last) + std::ptrdiff_t(count * 3 / 2)) %
                    std::ptrdiff_t(count) -
                std::ptrdiff_t(count / 2);
            progress += step;
        }
        // The first call does no more than set this, so laps are measured from where the car was
        // first seen.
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
    // The condition does the driving: each call counts the position and presses the next buttons
    // before it tests for a full lap.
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
    // The same bounds apply at each rate, so handling that depends on the frame's length shows up
    // here.
    for (const int fps : {30, 45, 60}) {
        SCOPED_TRACE(fps);
        const Lap lap = DriveALap(fps, "Control");
        std::cout << fmt::format("{} fps: {:.1f} s, drifting {:.0f} %, slide {:.1f}, speed {:.1f}, crashes {}\n", fps,
                                 lap.seconds, lap.driftShare * 100, lap.meanSlide, lap.meanSpeed, lap.crashes);
        EXPECT_GE(lap.laps, 1);
        EXPECT_EQ(lap.crashes, 0);
        EXPECT_GE(lap.driftShare, 0.6);
        EXPECT_GE(lap.meanSlide, 19.5);
        EXPECT_GE(lap.meanSpeed, 17);
    }
}

/// A race on the circuit, from "GO" to its end, with the test driver at the wheel.
Lap RaceTheCircuit(int carIndex, std::string_view tune) {
    std::ostringstream output;
    Session session({}, output);
    Script("start", fmt::format("set TutorialFinished 1\nuntil 20 scene MainMenu\nrace 1 {} {}\n"
                                "until 20 scene \"Sponsored Track\"\nuntil 30 event RaceStarted\ndrive 150\n",
                                carIndex, tune))
        .RunLines(session);
    const RaceWatch& race = session.Race();
    // A failed expectation does not end the function, so a late car's time still enters its class
    // total.
    EXPECT_TRUE(race.Outcome() && race.Outcome()->success) << "not in time";
    const Lap lap{1, race.Seconds(), race.Crashes(), race.DriftShare(), race.MeanSlide(), race.MeanSpeed()};
    session.Finish();
    return lap;
}

TEST(DriftLapTest, EveryTuneOfEveryCarFinishesTheCircuitFasterByClass) {
    // A name's position is the car index given to the race command, so the order matters beyond
    // the printed labels.
    constexpr std::array kCars{"Kestrel", "Brickyard", "Vesper",   "Sparrow",  "Bulwark",
                               "Drover",  "Ronin",     "Meridian", "Stiletto", "Halcyon"};
    constexpr std::array kTunes{"Stock", "Control", "Race", "Pro_Drift"};
    // Two cars a class, from E up to A.
    std::array<double, kCars.size() / 2> classSeconds{};
    for (std::size_t car = 0; car < kCars.size(); ++car) {
        std::array<Lap, kTunes.size()> laps;
        for (std::size_t tune = 0; tune < kTunes.size(); ++tune) {
            SCOPED_TRACE(fmt::format("{} {}", kCars[car], kTunes[tune]));
            laps[tune] = RaceTheCircuit(int(car), kTunes[tune]);
            // Cars 0 and 1 add to entry 0, cars 8 and 9 to entry 4. Each entry sums eight races,
            // so the totals compare without averaging.
            classSeconds[car / 2] += laps[tune].seconds;
            std::cout << fmt::format("{:10} {:10} {:5.1f} s  drifting {:3.0f} %  slide {:4.1f}  crashes {}\n",
                                     kCars[car], kTunes[tune], laps[tune].seconds, laps[tune].driftShare * 100,
                                     laps[tune].meanSlide, laps[tune].crashes);
        }
        // The indices 3 and 0 follow the order of kTunes.
        EXPECT_GT(laps[3].meanSlide, laps[0].meanSlide) << kCars[car] << ": Pro_Drift slides no wider than Stock";
    }
    // Equal totals fail too: each class must be strictly quicker than the one before it.
    for (std::size_t rank = 1; rank < classSeconds.size(); ++rank) {
        EXPECT_LT(classSeconds[rank], classSeconds[rank - 1]) << "a class no faster than the one below it: " << rank;
    }
}

}  // namespace
}  // namespace polvera::playtest
