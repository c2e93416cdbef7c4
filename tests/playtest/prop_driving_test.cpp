#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/slalom_flags.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

/// Starts a quick-play race and lets the test driver go for its props, as `drive` does, calling `watch` each frame
/// with where the car was and is.
void DriveFor(int track, std::string_view scene, double seconds, const std::function<void(Vec3, Vec3)>& watch,
              bool goesForProps = true) {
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
        watch(last, now);
        last = now;
        if (goesForProps) driver.SetTarget(props.Next(now));
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        return false;
    });
    session.Finish();
}

TEST(PropDrivingTest, TheDriverTakesSlalomGatesOnTheirRightSide) {
    std::vector<std::pair<std::string, bool>> passes;
    DriveFor(10, "Sponsored Straight", 45, [&](Vec3 from, Vec3 to) {
        const SceneObject* container = FindWithTag("SlalomFlagsContainer");
        if (!container) return;  // the race is over
        for (const Ref<Transform>& gate : container->Get<DrawSlalomGate>().flagList) {
            const Vec3 a = gate->PointToLocal(from), b = gate->PointToLocal(to);
            if (!(a.z < 0 && b.z >= 0) || std::abs(b.x) > 20) continue;
            passes.emplace_back(gate->object.name, b.x > 0);
        }
    });
    const auto right = std::ranges::count_if(passes, [](const auto& pass) { return pass.second; });
    EXPECT_GE(passes.size(), 5u);
    EXPECT_GE(double(right), 0.8 * double(passes.size())) << right << " of " << passes.size();
}

TEST(PropDrivingTest, TheDriverKnocksDownConesAtLeastAsWellGoingForThemAsKeepingToItsLine) {
    const auto knocked = [](bool goesForCones) {
        int count = 0;
        DriveFor(
            4, "Sponsored Track", 45,
            [&](Vec3, Vec3) {
                if (const SceneObject* container = FindWithTag("ConeContainer")) {
                    const ConeManager& cones = container->Get<ConeManager>();
                    count = cones.TotalConeCount() - cones.ConesLeft();
                }
            },
            goesForCones);
        return count;
    };
    const int along = knocked(false), going = knocked(true);
    // The cones lie by the line, so keeping to it knocks many down; going for them must not knock down fewer.
    EXPECT_GE(going, along);
    EXPECT_GE(going, 8);
}

TEST(PropDrivingTest, TheDriverCapturesFlagAfterFlag) {
    Tracked listener;
    int captured = 0;
    EventManager::OnCaptureFlagEntered.Add(&listener, [&](Transform&) { ++captured; });
    DriveFor(8, "Sponsored Free", 30, [](Vec3, Vec3) {});
    EXPECT_GE(captured, 5);
}

}  // namespace
}  // namespace polvera::playtest
