#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "art/track/layout.h"
#include "engine/core/assets.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/driving/prop_targets.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

struct QuickPlayTrack {
    int id = 0;
    std::string layout;
    std::string type;
    std::string scene;
};

void PrintTo(const QuickPlayTrack& track, std::ostream* out) {
    *out << track.id << " " << track.type << " on " << track.layout;
}

std::vector<QuickPlayTrack> QuickPlayTracks() {
    const DataNode layouts = Assets::ReadData("tables/layouts.json");
    std::vector<QuickPlayTrack> tracks;
    for (const DataNode& row : Assets::ReadData("tables/tracks.json")["quickPlay"].Items()) {
        const auto layout = row["layout"].As<std::string>();
        tracks.push_back(
            {row["id"].As<int>(), layout, row["type"].As<std::string>(), layouts[layout]["scene"].As<std::string>()});
    }
    return tracks;
}

/// In the menu with money to spare, then into a quick-play race in the first car on its Stock tune, up to the start.
void StartRace(Session& session, const QuickPlayTrack& track, bool fromBoot) {
    const std::string boot = fromBoot ? "set TutorialFinished 1\nuntil 20 scene MainMenu\ngrant Money 100000\n" : "";
    Script("start", fmt::format("{}race {} 0 Stock\nuntil 20 scene \"{}\"\nuntil 30 event RaceStarted\n", boot,
                                track.id, track.scene))
        .RunLines(session);
}

std::string NameOf(const testing::TestParamInfo<QuickPlayTrack>& info) {
    return fmt::format("{}_{}", info.param.id, info.param.type);
}

class QuickPlayTrackTest : public testing::TestWithParam<QuickPlayTrack> {};

TEST_P(QuickPlayTrackTest, TheFirstCarOnItsStockTuneWinsItInsideTheTimeLimit) {
    const QuickPlayTrack& track = GetParam();
    std::ostringstream output;
    Session session({}, output);
    StartRace(session, track, true);
    const SceneObject& car = GetWithTag("Player");
    const VehicleController& vehicle = car.Get<VehicleController>();
    TestDriver driver(DrivingLineOfTheActiveScene());
    PropTargets props;
    TestDriver::Buttons held;
    // A free drive has no end to reach: it is enough that it is still on after a good while.
    const bool isFree = track.type == "FREE";
    session.RunUntil(isFree ? 150 : 400, [&] {
        driver.SetTarget(props.Next(car.transform.Position()));
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        return session.Race().IsOver();
    });
    const std::optional<RaceWatch::Result> outcome = session.Race().Outcome();
    if (isFree) {
        EXPECT_FALSE(session.Race().IsOver());
    } else {
        ASSERT_TRUE(outcome) << "the race never ended";
        EXPECT_TRUE(outcome->success) << "lost: " << EnumName(outcome->detail);
    }
    session.Finish();
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, QuickPlayTrackTest, testing::ValuesIn(QuickPlayTracks()), NameOf);

/// One quick-play track on each layout that has one, and a free drive on each that has none (id 0).
std::vector<QuickPlayTrack> OneTrackOfEachLayout() {
    std::vector<QuickPlayTrack> chosen;
    for (const QuickPlayTrack& track : QuickPlayTracks())
        if (std::ranges::find(chosen, track.layout, &QuickPlayTrack::layout) == chosen.end()) chosen.push_back(track);
    for (const auto& [layout, row] : Assets::ReadData("tables/layouts.json").Members()) {
        if (std::ranges::find(chosen, layout, &QuickPlayTrack::layout) == chosen.end())
            chosen.push_back({0, layout, "FREE", row["scene"].As<std::string>()});
    }
    return chosen;
}

/// A free drive on a layout that no quick-play track races, such as the tutorial's ground: the first free track's
/// table with the layout put in, chosen as the garage would have.
void StartFreeDriveOn(Session& session, const QuickPlayTrack& track) {
    Script("start", "set TutorialFinished 1\nuntil 20 scene MainMenu\n").RunLines(session);
    static Track_SO free;
    free = *std::ranges::find(Database::Instance->allTracks, RaceType::FREE,
                              [](const Track_SO& each) { return each.track.raceType; });
    free.track.trackName = ParseEnum<TrackName>(track.layout).value();
    GameManager& manager = *GameManager::Instance;
    manager.selectedTrack_SO = &free;
    manager.LoadLevel(0);
    Script("arrive", fmt::format("until 20 scene \"{}\"\nuntil 30 event RaceStarted\n", track.scene)).RunLines(session);
}

std::string LayoutOf(const testing::TestParamInfo<QuickPlayTrack>& info) {
    return info.param.layout;
}

class RandomDrivingTest : public testing::TestWithParam<QuickPlayTrack> {};

/// Gas, brake, steering and the handbrake, each held or let go at random moments, for ten minutes of play, the race
/// started afresh whenever it ends. The car stays between the walls and on the ground all the while.
TEST_P(RandomDrivingTest, TenMinutesOfRandomInputNeverLeaveTheWorld) {
    constexpr double kMinutes = 10;
    const QuickPlayTrack& track = GetParam();
    const art::TrackLayout& layout = art::TrackLayout::Get(track.layout);
    std::ostringstream output;
    Session session({.framesPerSecond = 30}, output);
    track.id ? StartRace(session, track, true) : StartFreeDriveOn(session, track);
    std::mt19937 random(std::hash<std::string>{}(track.layout));
    TestDriver::Buttons held;
    double played = 0;
    float worstClearance = -1e9f, worstDrop = 0;
    while (played < kMinutes * 60) {
        const SceneObject& car = GetWithTag("Player");
        session.RunUntil(kMinutes * 60 - played, [&] {
            played += 1.0 / session.options.framesPerSecond;
            if (std::uniform_int_distribution(0, 20)(random) == 0) {
                TestDriver::Buttons wanted = held;
                switch (std::uniform_int_distribution(0, 4)(random)) {
                    case 0: wanted.gas = !wanted.gas; break;
                    case 1: wanted.brake = !wanted.brake; break;
                    case 2: wanted.left = !wanted.left; break;
                    case 3: wanted.right = !wanted.right; break;
                    default: wanted.handbrake = !wanted.handbrake;
                }
                PressButtons(wanted, held);
            }
            const Vec3 position = car.transform.Position();
            worstClearance = std::max(worstClearance, layout.ClearanceAt(position));
            const art::TrackPoint& road = layout.points[layout.NearestIndex(position)];
            worstDrop = std::max(worstDrop, road.position.y - position.y);
            return session.Race().IsOver();
        });
        if (played >= kMinutes * 60) break;
        PressButtons({}, held);
        GameManager::Instance->LoadMainMenu();
        Script("again", "until 20 scene MainMenu\n").RunLines(session);
        StartRace(session, track, false);
    }
    // The car's middle stays a body's half width inside the walls, and never sinks under the road.
    EXPECT_LT(worstClearance, -0.5f);
    EXPECT_LT(worstDrop, 1.5f);
    session.Finish();
}

INSTANTIATE_TEST_SUITE_P(EachLayout, RandomDrivingTest, testing::ValuesIn(OneTrackOfEachLayout()), LayoutOf);

}  // namespace
}  // namespace polvera::playtest
