/*
 * Has the test driver race for props and checks how the race ends and on which side the car passes
 * slalom gates. A shared helper brings a session to the race start by script, then in each frame
 * reports the car's movement to a callback before steering. One test needs just the outcome, the
 * other collects gate passes in the callback.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/race/props/slalom_flags.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

/// Starts a quick-play race and lets the test driver go for its props, as `drive` does, calling `watch` each frame
/// with where the car was and is. Answers with how the race ended, if it did.
std::optional<RaceWatch::Result> DriveFor(int track, std::string_view scene, double seconds,
                                          const std::function<void(Vec3, Vec3)>& watch, bool goesForProps = true) {
    std::ostringstream output;
    Session session({}, output);
    Script("start", fmt::format("set TutorialFinished 1\nuntil 20 scene MainMenu\ngrant Money 100000\n"
                                "race {} 0 Control\nuntil 20 scene \"{}\"\nuntil 30 event RaceStarted\n",
                                track, scene))
        .RunLines(session);
    const SceneObject& car = GetWithTag("Player");
    const VehicleController& vehicle = car.Get<VehicleController>();
    TestDriver driver(DrivingLineOfTheActiveScene());
    PropTargets props;
    TestDriver::Buttons held;
    Vec3 last = car.transform.Position();
    session.RunUntil(seconds, [&] {
        const Vec3 now = car.transform.Position();
        // Watched before `last` moves on, so consecutive calls share an endpoint and no stretch of
        // the path between two frames is lost.
        watch(last, now);
        last = now;
        if (goesForProps) driver.SetTarget(props.Next(now));
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        // Ends the run early; `seconds` is just the upper limit.
        return session.Race().IsOver();
    });
    const std::optional<RaceWatch::Result> outcome = session.Race().Outcome();
    session.Finish();
    return outcome;
}

/// The race's end, as the rules decided it.
std::pair<bool, RaceFinishDetail> Ending(const std::optional<RaceWatch::Result>& outcome) {
    // A race still running at the time limit gives false and NONE, which no expected win equals.
    return outcome ? std::pair{outcome->success, outcome->detail} : std::pair{false, RaceFinishDetail::NONE};
}

TEST(PropDrivingTest, TheDriverWinsASlalomAConeRaceAndACaptureFlagRace) {
    const auto none = [](Vec3, Vec3) {};
    EXPECT_EQ(Ending(DriveFor(10, "Sponsored Straight", 120, none)), std::pair(true, RaceFinishDetail::NONE));
    EXPECT_EQ(Ending(DriveFor(4, "Sponsored Track", 240, none)), std::pair(true, RaceFinishDetail::AllConesDown));
    EXPECT_EQ(Ending(DriveFor(8, "Sponsored Free", 120, none)), std::pair(true, RaceFinishDetail::NONE));
}

TEST(PropDrivingTest, TheDriverTakesSlalomGatesOnTheirRightSide) {
    std::vector<std::pair<std::string, bool>> passes;
    DriveFor(10, "Sponsored Straight", 45, [&](Vec3 from, Vec3 to) {
        const SceneObject* container = FindWithTag("SlalomFlagsContainer");
        if (!container) return;  // the race is over
        for (const Ref<Transform>& gate : container->Get<DrawSlalomGate>().flagList) {
            const Vec3 a = gate->PointToLocal(from), b = gate->PointToLocal(to);
            // Counts a pass once, and forwards only: going from z -0.5 to 0.3 counts, the next
            // frame starts at 0.3 and does not. Crossing the gate's plane more than 20 to the side
            // is no pass.
            if (!(a.z < 0 && b.z >= 0) || std::abs(b.x) > 20) continue;
            passes.emplace_back(gate->object.name, b.x > 0);
        }
    });
    const auto right = std::ranges::count_if(passes, [](const auto& pass) { return pass.second; });
    // Without a minimum, an empty list would satisfy the share below, as 0 >= 0. With five passes
    // the share is 3.75, so four must be right.
    EXPECT_GE(passes.size(), 5u);
    EXPECT_GE(double(right), 0.75 * double(passes.size())) << right << " of " << passes.size();
}

}  // namespace
}  // namespace polvera::playtest
