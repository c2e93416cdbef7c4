#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "art/track/layout.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

/// Metres from the face of the wall that the car's middle keeps round the outside of the bends.
constexpr float kFromTheWall = 2.4f;

/// The layout's driving line, swung out round each bend to run along the wall on its outside.
DrivingLine AlongTheOutsideWalls(const art::TrackLayout& layout) {
    const std::size_t count = layout.points.size();
    std::vector<float> wanted(count);
    for (std::size_t i = 0; i < count; ++i) {
        const art::TrackPoint& point = layout.points[i];
        wanted[i] = layout.drivingLine[i].offset;
        if (std::abs(point.curvature) < 1.0f / 70) continue;
        // A bend to the right has its outside on the left.
        wanted[i] = point.curvature > 0 ? -(point.wallLeft - kFromTheWall) : point.wallRight - kFromTheWall;
    }
    DrivingLine line;
    for (std::size_t i = 0; i < count; ++i) {
        constexpr int kReach = 8;  // samples each way over which the line swings out and back
        float offset = 0;
        for (int j = -kReach; j <= kReach; ++j) offset += wanted[(i + count + std::size_t(j + int(count))) % count];
        line.points.push_back(layout.points[i].At(offset / (2 * kReach + 1)));
        line.speeds.push_back(layout.drivingLine[i].speed);
    }
    return line;
}

TEST(EdgeDriftTest, DriftingRoundTheBendsAlongTheirWallsEarnsEdgePoints) {
    std::ostringstream output;
    Session session({}, output);
    Script("start",
           "set TutorialFinished 1\nuntil 20 scene MainMenu\nrace 1 0 Control\n"
           "until 20 scene \"Sponsored Track\"\nuntil 30 event RaceStarted\n")
        .RunLines(session);

    const SceneObject& car = GetWithTag("Player");
    const VehicleController& vehicle = car.Get<VehicleController>();
    const EdgeOnCarManager& edges = car.Get<EdgeOnCarManager>();
    const InGameUI_3D_Manager& display = *FindComponent<InGameUI_3D_Manager>();
    TestDriver driver(AlongTheOutsideWalls(art::TrackLayout::Get("SPONSORED_TRACK_TN")));
    TestDriver::Buttons held;
    int framesOnTheWall = 0, banks = 0, lastTotal = 0;
    session.RunUntil(60, [&] {
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        if (edges.LineAnimationActive()) ++framesOnTheWall;
        if (display.TotalEdgeScore() != lastTotal) ++banks, lastTotal = display.TotalEdgeScore();
        return banks >= 3;
    });
    PressButtons({}, held);
    EXPECT_GE(banks, 3) << "edge drifts banked in a minute";
    EXPECT_GT(framesOnTheWall, 60);
    // Within 2.5 m of a wall a drift earns a few hundred points a second.
    EXPECT_GT(display.TotalEdgeScore(), 200);
    session.Finish();
}

}  // namespace
}  // namespace polvera::playtest
