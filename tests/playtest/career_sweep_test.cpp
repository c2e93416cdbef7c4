#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/race/challenges/challange_manager.h"
#include "game/race/finish/game_over.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/driving/prop_targets.h"
#include "playtest/script.h"
#include "playtest/session.h"

// The test driver races the career's tracks in the first car of each track's class on its Stock tune. It must finish
// every one, and win enough stars to open the next; a challenge that it does not win must still be winnable by a good
// player, judged against the track's length, time, cones and gates and against what the driver did on it.
//
// CI drives one track of each season. POLVERA_EVERY_CAREER_TRACK=1 drives all hundred, and the whole career in order
// from a fresh save (see the README).
namespace polvera::playtest {
namespace {

bool IsEveryTrackAsked() {
    return std::getenv("POLVERA_EVERY_CAREER_TRACK") != nullptr;
}

/// What a player who drives a little better than the test driver can do, in the units of the challenges.
namespace good_player {
/// The drift scorer's rate while sliding: points a second.
constexpr float kDriftPointsPerSecond = 60;
/// Of a race spent drifting: a perfect-drift race asks for all of a lap.
constexpr float kDriftShare = 0.8f;
/// Edge points a second with the car's side 5 m from the wall (25 × 200 / 50, less the frame's rounding).
constexpr float kEdgePointsPerSecond = 90;
/// Of a lap that runs beside a wall in one drift, and of a race in all.
constexpr float kEdgeShareOfOneDrift = 0.25f, kEdgeShare = 0.4f;
/// Degrees of slide that a handbrake turn at speed reaches with any car.
constexpr float kSlide = 70;
/// A player this much quicker than the driver over the race gains as many seconds.
constexpr float kQuicker = 0.15f;
/// Seconds to turn round before the line and cross it backwards.
constexpr float kTurnRound = 8;
}  // namespace good_player

/// The best the driver reached of each figure the challenges read, and the figures as the race ended.
struct Reached {
    float driftInOneGo = 0, edgeInOneGo = 0, driftTotal = 0, edgeTotal = 0, slide = 0, topSpeed = 0;
    float timeLimit = 0, endClock = 0, endSpeed = 0, endSlide = 0;
    float seconds = 0, firstConeSeconds = -1;
    float driftShare = 0;  ///< of the race's frames
    bool hasWon = false;
    int crashes = 0, missedGates = 0, cones = 0, totalCones = 0, totalGates = 0;

    void Sample(const ChallangeManager& manager, float secondsSinceStart) {
        const ChallangeReadings& race = manager.race;
        driftInOneGo = std::max(driftInOneGo, race.driftInstantScore);
        edgeInOneGo = std::max(edgeInOneGo, race.edgeDriftInstantScore);
        driftTotal = std::max(driftTotal, race.totalDriftPoints);
        edgeTotal = std::max(edgeTotal, race.totalEdgeDriftPoints);
        slide = std::max(slide, manager.DriftAngle());
        topSpeed = std::max(topSpeed, std::abs(race.speed));
        timeLimit = std::max(timeLimit, race.clockTime);
        endClock = race.clockTime;
        endSpeed = race.speed;
        endSlide = manager.DriftAngle();
        seconds = secondsSinceStart;
        crashes = race.crashCount;
        missedGates = race.missedSlalomFlags;
        cones = race.totalCones - race.conesLeft;
        if (cones > 0 && firstConeSeconds < 0) firstConeSeconds = secondsSinceStart;
        totalCones = race.totalCones;
        totalGates = race.totalSlalomFlags;
    }
};

/// Why a good player can meet the requirement on this track, or nothing when it cannot be met. `along` is the
/// requirement that shares its challenge, if any.
std::optional<std::string> HowToWin(const ChallangeRequirement& requirement, const ChallangeRequirement* along,
                                    const Track_Career_SO& track, const Reached& race) {
    using namespace good_player;
    using enum ChallangeType;
    const float target = requirement.AmountToAchieve();
    const float lapSeconds = race.seconds / float(track.track.loopCount);
    const auto fits = [&](float reachable, std::string_view how) -> std::optional<std::string> {
        if (target > reachable) return std::nullopt;
        return fmt::format("{} {:.0f} of {:.0f}", how, target, reachable);
    };
    const auto whenever = [](bool isPossible, std::string_view how) -> std::optional<std::string> {
        if (!isPossible) return std::nullopt;
        return std::string(how);
    };
    switch (requirement.challangeType) {
        case CrossTheFinishLine: return whenever(race.hasWon, "the driver won the race");
        case MaxCrashAllowed: return whenever(race.hasWon && target >= 0, "the race won without a crash");
        case DriftPointsContinuous:
            if (along && along->challangeType == DontCollideAnyCones) {
                return fits(kDriftPointsPerSecond * std::max(race.firstConeSeconds, 0.0f),
                            "drifting up to the first cone:");
            }
            return fits(kDriftPointsPerSecond * kDriftShare * lapSeconds, "one drift through a lap:");
        case SuccessfulDriftScore:
            // The driver's points, with their bonuses for long drifts, from a player who drifts more of the race.
            return fits(race.driftTotal * kDriftShare / std::max(race.driftShare, 0.1f), "drifting more of the race:");
        case EdgeDriftPointsContinuous:
            if (race.edgeTotal <= 0) return std::nullopt;  // no wall to score along
            return fits(kEdgePointsPerSecond * kEdgeShareOfOneDrift * lapSeconds,
                        "one edge drift along a lap's walls:");
        case SuccessfulEdgeDriftScore:
            if (race.edgeTotal <= 0) return std::nullopt;
            return fits(kEdgePointsPerSecond * kEdgeShare * race.seconds, "edge drifting the race:");
        case ReachDriftAngle: return fits(kSlide, "a handbrake turn:");
        case DriftFinishAngle: return fits(std::min(kSlide, std::max(race.slide, 45.0f)), "sliding over the line:");
        case FinishTime: return fits(race.endClock + kQuicker * race.seconds, "seconds left when quicker:");
        case SpeedOnFinishLine: return fits(0.9f * race.topSpeed, "m/s over the line at full throttle:");
        case SpendSecondsInCockpit: return fits(race.seconds, "seconds of the race in the cockpit view:");
        case ReverseFinish:
            return whenever(race.hasWon && race.endClock >= kTurnRound, "time left to turn round before the line");
        case MissAtLeastSlalomFlags: return fits(float(race.totalGates) / 4, "gates missed of a quarter:");
        case DontMissSlalomFlags: return whenever(race.totalGates > 0, "every gate taken on its right side");
        case CollideAtLeastCones: return fits(float(race.totalCones), "cones of those standing:");
        case DontCollideAnyCones: return whenever(race.totalCones > 0, "until the first cone");
        case NoBrakes_NOT_READY: return std::nullopt;
    }
    return std::nullopt;
}

struct Outcome {
    bool success = false;
    std::string detail;
    int stars = 0;
    std::vector<std::string> notWon;  ///< with why each is winnable
    std::vector<std::string> cannotBeWon;
};

/// From the menu: the track raced by the driver, its result paid, and back to the menu.
Outcome RaceCareerTrack(Session& session, int season, int trackIndex) {
    const Database& database = *Database::Instance;
    const Track_Career_SO& track =
        database.allCareerSeasons.at(std::size_t(season)).careerTracks.at(std::size_t(trackIndex));
    const auto car = std::ranges::find(database.allCars, track.CarClassNeeded(),
                                       [](const Car_SO& each) { return each.carProperties.carClass; });
    GameProgress::Instance->MoneyChange(10, CurrencyInGame::Tire, CurrencySource::DEBUG);
    Script("start", fmt::format("career {} {} {} Stock\nuntil 20 scene \"{}\"\nuntil 40 event RaceStarted\n", season,
                                trackIndex, car - database.allCars.begin(), track.SceneName()))
        .RunLines(session);
    const SceneObject& player = GetWithTag("Player");
    const VehicleController& vehicle = player.Get<VehicleController>();
    const ChallangeManager& manager = *FindComponent<ChallangeManager>();
    TestDriver driver(DrivingLineOfTheActiveScene());
    PropTargets props;
    TestDriver::Buttons held;
    Reached reached;
    session.RunUntil(600, [&] {
        driver.SetTarget(props.Next(player.transform.Position()));
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        reached.Sample(manager, float(session.Race().Seconds()));
        return session.Race().IsOver();
    });
    PressButtons({}, held);
    reached.driftShare = float(session.Race().DriftShare());
    reached.hasWon = session.Race().Outcome() && session.Race().Outcome()->success;
    for (int frame = 0; frame < 5; ++frame) {  // the requirements judged at the end
        session.RunFrame();
        reached.Sample(manager, float(session.Race().Seconds()));
    }
    // The result pays the challenges achieved in the race.
    session.RunUntil(30, [&] {
        const GameOver* result = FindComponent<GameOver>();
        return result && result->HasScoreAnimationsFinished();
    });

    Outcome outcome;
    outcome.success = session.Race().Outcome() && session.Race().Outcome()->success;
    outcome.detail = session.Race().Outcome() ? EnumName(session.Race().Outcome()->detail) : "never over";
    for (const TrackChallange& challange : track.challanges) {
        const LockStatus status = track.GetStatusOfChallange(challange.challangeIndex);
        if (status == LockStatus::Unlocked) {
            ++outcome.stars;
            continue;
        }
        for (const ChallangeRequirement& requirement : challange.requirements) {
            const ChallangeRequirement* along = nullptr;
            for (const ChallangeRequirement& other : challange.requirements) {
                if (&other != &requirement) along = &other;
            }
            const std::string text = requirement.GetLocalizedNameWithAmountsApplied();
            if (const auto how = HowToWin(requirement, along, track, reached)) {
                outcome.notWon.push_back(fmt::format("\"{}\" ({})", text, *how));
            } else {
                outcome.cannotBeWon.push_back(text);
            }
        }
    }
    std::cout << fmt::format(
        "[career] season {} track {} {} on {}: {}, {} of {} stars; driver: {:.0f} s, drift {:.0f} "
        "(one {:.0f}), edge {:.0f} (one {:.0f}), slide {:.0f}, top {:.0f} m/s, {:.0f} s left\n",
        season + 1, trackIndex + 1, EnumName(track.track.raceType), EnumName(track.track.trackName),
        outcome.success ? "won" : outcome.detail, outcome.stars, track.challanges.size(), reached.seconds,
        reached.driftTotal, reached.driftInOneGo, reached.edgeTotal, reached.edgeInOneGo, reached.slide,
        reached.topSpeed, reached.endClock);
    for (const std::string& line : outcome.notWon) std::cout << "[career]     not won, winnable: " << line << "\n";
    GameManager::Instance->LoadMainMenu();
    Script("back", "until 20 scene MainMenu\n").RunLines(session);
    return outcome;
}

void Boot(Session& session) {
    // Back from a career race the menu opens the season list, which a build without its screen lacks.
    session.Allow("has no CareerSeasonsListManager");
    Script("boot", "set TutorialFinished 1\nuntil 20 scene MainMenu\n").RunLines(session);
}

struct CareerTrack {
    int season = 0, track = 0;
};

void PrintTo(const CareerTrack& track, std::ostream* out) {
    *out << "season " << track.season + 1 << " track " << track.track + 1;
}

std::string CareerTrackName(const testing::TestParamInfo<CareerTrack>& info) {
    return fmt::format("Season{:02}Track{:02}", info.param.season + 1, info.param.track + 1);
}

/// Every track when asked; else one a season, each at another place in its season, which races every type.
std::vector<CareerTrack> TracksToDrive() {
    std::vector<CareerTrack> tracks;
    for (int season = 0; season < 10; ++season) {
        for (int track = 0; track < 10; ++track) {
            if (IsEveryTrackAsked() || track == (3 * season + 1) % 10) tracks.push_back({season, track});
        }
    }
    return tracks;
}

class CareerTrackTest : public testing::TestWithParam<CareerTrack> {};

TEST_P(CareerTrackTest, TheDriverFinishesItAndEveryStarItMissesCanBeWon) {
    std::ostringstream output;
    Session session({}, output);
    Boot(session);
    const Outcome outcome = RaceCareerTrack(session, GetParam().season, GetParam().track);
    EXPECT_TRUE(outcome.success) << outcome.detail;
    EXPECT_THAT(outcome.cannotBeWon, testing::IsEmpty());
    session.Finish();
}

INSTANTIATE_TEST_SUITE_P(Career, CareerTrackTest, testing::ValuesIn(TracksToDrive()), CareerTrackName);

/// From a fresh save, every track in order, each only once its stars (and its season's) are earned. The game starts
/// afresh for each race, on the save the last one left.
TEST(CareerTest, TheDriverRacesTheWholeCareerAndOpensEverySeason) {
    if (!IsEveryTrackAsked()) GTEST_SKIP() << "set POLVERA_EVERY_CAREER_TRACK=1 for the whole career";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("polvera-career-{}", ::getpid());
    std::filesystem::remove_all(folder);
    SessionOptions options;
    options.platform.dataDir = folder;
    int stars = 0, finished = 0, tracks = 0, allStars = 0;
    std::vector<std::string> lost;
    for (int s = 0; s < 10; ++s) {
        for (int t = 0; t < 10; ++t) {
            SCOPED_TRACE(fmt::format("season {} track {}", s + 1, t + 1));
            std::ostringstream output;
            Session session(options, output);
            Boot(session);
            const GameProgress& progress = *GameProgress::Instance;
            const Career_Season_SO& season = Database::Instance->allCareerSeasons.at(std::size_t(s));
            ASSERT_EQ(progress.TotalStarsEarned(), stars);
            if (t == 0) {
                ASSERT_GE(stars, season.GetStarsToUnlockThisSeason());
            }
            ASSERT_GE(stars, season.careerTracks.at(std::size_t(t)).GetStarsToUnlock());
            const Outcome outcome = RaceCareerTrack(session, s, t);
            ++tracks;
            stars += outcome.stars;
            allStars = progress.TotalMaximumAvailableStars();
            if (outcome.success)
                ++finished;
            else
                lost.push_back(fmt::format("season {} track {}: {}", s + 1, t + 1, outcome.detail));
            EXPECT_THAT(outcome.cannotBeWon, testing::IsEmpty());
            session.Finish();
        }
    }
    std::filesystem::remove_all(folder);
    EXPECT_THAT(lost, testing::IsEmpty());
    std::cout << fmt::format("[career] the driver finished {} of {} tracks and won {} of {} stars\n", finished, tracks,
                             stars, allStars);
}

}  // namespace
}  // namespace polvera::playtest
