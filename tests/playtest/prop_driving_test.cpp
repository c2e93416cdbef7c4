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
/// with where the car was and is.
void DriveFor(int track, std::string_view scene, double seconds, const std::function<void(Vec3, Vec3)>& watch) {
    std::ostringstream output;
    Session session({}, output);
    Script("start", fmt::format("set TutorialFinished 1\nuntil 20 scene MainMenu\ngrant Money 100000\n"
                                "race {} 0 Control\nuntil 20 scene \"{}\"\nuntil 10 event RaceStarted\n",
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
        watch(last, now);
        last = now;
        driver.SetTarget(props.Next(now));
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        return false;
    });
    session.Finish();
}

TEST(PropDrivingTest, TheDriverTakesSlalomGatesOnTheirRightSide) {
    std::vector<std::pair<std::string, bool>> passes;
    DriveFor(10, "Sponsored Straight", 45, [&](Vec3 from, Vec3 to) {
        for (const Ref<Transform>& gate : GetWithTag("SlalomFlagsContainer").Get<DrawSlalomGate>().flagList) {
            const Vec3 a = gate->PointToLocal(from), b = gate->PointToLocal(to);
            if (!(a.z < 0 && b.z >= 0) || std::abs(b.x) > 20) continue;
            passes.emplace_back(gate->object.name, b.x > 0);
        }
    });
    const auto right = std::ranges::count_if(passes, [](const auto& pass) { return pass.second; });
    EXPECT_GE(passes.size(), 10u);
    EXPECT_GE(double(right), 0.8 * double(passes.size())) << right << " of " << passes.size();
}

TEST(PropDrivingTest, TheDriverRunsIntoTheConesInTurn) {
    int reached = 0, passed = 0;
    DriveFor(4, "Sponsored Track", 40, [&](Vec3 from, Vec3 to) {
        for (const SceneObject* cone : GetWithTag("ConeContainer").Children()) {
            const Vec3 a = cone->transform.PointToLocal(from), b = cone->transform.PointToLocal(to);
            if (!(a.z < 0 && b.z >= 0) || std::abs(b.x) > 15) continue;
            ++passed;
            // Half the car and half the cone's box: they touch.
            reached += std::abs(b.x) < 1.2f;
        }
    });
    EXPECT_GE(passed, 8);
    // Sliding, it misses some; those it goes back for on the next lap.
    EXPECT_GE(reached * 2, passed) << reached << " of " << passed;
}

TEST(PropDrivingTest, TheDriverReachesTheFlagThatShows) {
    float nearest = 1e9f;
    DriveFor(8, "Sponsored Free", 20, [&](Vec3, Vec3 to) {
        for (const SceneObject* flag : GetWithTag("CaptureFlagContainer").Children())
            if (flag->IsActive()) nearest = std::min(nearest, Distance(flag->transform.Position(), to));
    });
    EXPECT_LT(nearest, 4) << "within the flag's reach";
}

}  // namespace
}  // namespace polvera::playtest
