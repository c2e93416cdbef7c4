/*
 * Checks ChallangeManager and the challenge rows against races the tests make up. A test fills a
 * track with requirements and saved statuses, builds a panel with a manager, announces the start
 * and writes figures into the manager's `race`; after some frames it reads the outcome from the
 * track's statuses, the manager or the rows. The order counts: the track must be complete before
 * CreateChallangesArray, and figures are written after the race has started. The last test loads a
 * career level instead, where the race itself supplies the figures.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/race/challenges/challange_in_game_ui.h"
#include "game/race/challenges/challange_manager.h"
#include "scenes/race/challenge_rows.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using enum ChallangeType;

// A target of 0 is passed for types whose condition needs no number, such as CrossTheFinishLine.
ChallangeRequirement Needs(ChallangeType type, float target) {
    ChallangeRequirement requirement;
    requirement.challangeType = type;
    requirement.SetAmountToAchieve(target);
    return requirement;
}

/// The first career track of the real tables, with challenges of the test's own, raced on a bare race panel whose
/// figures the test sets.
class ChallangeTest : public GameTest {
protected:
    // Boots first, because the database and the game manager are used right after. The track is
    // copied into the fixture, so tests can change its challenges and status without touching the
    // table, and the game is then pointed at the copy.
    ChallangeTest() {
        BootToMenu();
        track = Database::Instance->allCareerSeasons.at(0).careerTracks.at(0);
        GameManager::Instance->selectedTrack_SO = &track;
        EventManager::OnGameOver.Add(&listener,
                                     [this](bool success, RaceFinishDetail) { gameOvers.push_back(success); });
    }
    ~ChallangeTest() override {
        // The track lives in the test: the game must not keep pointing at it.
        if (GameManager::Instance) GameManager::Instance->selectedTrack_SO = nullptr;
    }

    /// A race on the track with these challenges, from before its start; the statuses are Locked but where given.
    ChallangeManager& Race(std::vector<std::vector<ChallangeRequirement>> challanges,
                           std::vector<LockStatus> statuses = {}) {
        track.challanges.clear();
        for (int index = 0; auto& requirements : challanges) {
            TrackChallange& challange = track.challanges.emplace_back();
            challange.challangeIndex = index;
            challange.requirements = std::move(requirements);
            // Statuses are kept on the track by index, and writing each of them clears what an
            // earlier race in the same test has saved. Entries not given become Locked: {Unlocked}
            // for three challenges means Unlocked, Locked, Locked.
            track.SetStatusOfChallange(index, index < int(statuses.size()) ? statuses[index] : LockStatus::Locked);
            ++index;
        }
        // Destroyed at once, so the manager of the race before is gone when the new one is built.
        if (panel) panel->DestroyNow();
        panel = &Instantiate(
            {"Main Panel", [](SceneObject& root) { root.AddChild("Challange Manager").Add<ChallangeManager>(); }});
        ChallangeManager& manager = panel->Child("Challange Manager").Get<ChallangeManager>();
        // Comes after the statuses are set, because challenges already achieved are left out of
        // the evaluation.
        manager.CreateChallangesArray();
        return manager;
    }
    // Looked up through `panel` each time, so it finds the current manager also after the panel
    // has been replaced.
    ChallangeManager& Manager() const { return panel->Child("Challange Manager").Get<ChallangeManager>(); }
    LockStatus Status(int index) const { return track.GetStatusOfChallange(index); }

    Track_Career_SO track;
    // Belongs to the scene; null until the first race is set up.
    SceneObject* panel = nullptr;
    Tracked listener;
    // The success flag of each game over, in the order they came.
    std::vector<bool> gameOvers;
};

// Racing means that no game over is sent at all.
enum class Ending { Racing, Won, Lost };

TEST_F(ChallangeTest, EachEvaluatorHoldsOnlyWhenItsFigureReachesItsTarget) {
    // `race` writes the figures once the race has started, `ending` says how it then ends, and
    // `isMet` is whether the challenge must count as achieved.
    struct Case {
        ChallangeType type;
        float target;
        std::function<void(ChallangeReadings&)> race;
        Ending ending;
        bool isMet;
    };
    // Where a figure falls one short, as with 499 of 500 drift points, the race is won, so the
    // ending cannot be what was missing. Other rows keep the figure and change the ending: 10.5 on
    // the clock meets a FinishTime of 10 in a won race, but not in a lost or running one. Angles
    // count by size, so -25 meets 20. Cones hit are the total less those left: 10 and 7 make
    // three, 10 and 8 only two.
    const std::vector<Case> cases{
        {DriftPointsContinuous, 500, [](auto& r) { r.driftInstantScore = 500; }, Ending::Racing, true},
        {DriftPointsContinuous, 500, [](auto& r) { r.driftInstantScore = 499; }, Ending::Won, false},
        {EdgeDriftPointsContinuous, 200, [](auto& r) { r.driftInstantScore = 10, r.edgeDriftInstantScore = 200; },
         Ending::Racing, true},
        // Edge points only count within a drift.
        {EdgeDriftPointsContinuous, 200, [](auto& r) { r.edgeDriftInstantScore = 250; }, Ending::Racing, false},
        {FinishTime, 10, [](auto& r) { r.clockTime = 10.5f; }, Ending::Won, true},
        {FinishTime, 10, [](auto& r) { r.clockTime = 10.5f; }, Ending::Lost, false},
        {FinishTime, 10, [](auto& r) { r.clockTime = 10.5f; }, Ending::Racing, false},
        {SuccessfulDriftScore, 1000, [](auto& r) { r.totalDriftPoints = 1000; }, Ending::Racing, true},
        {SuccessfulDriftScore, 1000, [](auto& r) { r.totalDriftPoints = 999; }, Ending::Won, false},
        {SuccessfulEdgeDriftScore, 300, [](auto& r) { r.totalEdgeDriftPoints = 300; }, Ending::Racing, true},
        {SuccessfulEdgeDriftScore, 300, [](auto& r) { r.totalEdgeDriftPoints = 299; }, Ending::Won, false},
        {NoBrakes_NOT_READY, 0, [](auto&) {}, Ending::Won, false},
        {MaxCrashAllowed, 2, [](auto& r) { r.crashCount = 2; }, Ending::Lost, true},
        {MaxCrashAllowed, 2, [](auto& r) { r.crashCount = 3; }, Ending::Won, false},
        {MaxCrashAllowed, 2, [](auto& r) { r.crashCount = 0; }, Ending::Racing, false},
        {DriftFinishAngle, 20, [](auto& r) { r.speed = 10, r.speedAngle = -25; }, Ending::Won, true},
        // Below 3 m/s a car has no drift angle.
        {DriftFinishAngle, 20, [](auto& r) { r.speed = 2.9f, r.speedAngle = 25; }, Ending::Won, false},
        {DriftFinishAngle, 20, [](auto& r) { r.speed = 10, r.speedAngle = 25; }, Ending::Lost, false},
        {ReverseFinish, 0, [](auto& r) { r.gear = -1; }, Ending::Won, true},
        {ReverseFinish, 0, [](auto& r) { r.gear = -1; }, Ending::Lost, false},
        {ReverseFinish, 0, [](auto& r) { r.gear = 1; }, Ending::Won, false},
        {MissAtLeastSlalomFlags, 2, [](auto& r) { r.missedSlalomFlags = 2; }, Ending::Won, true},
        {MissAtLeastSlalomFlags, 2, [](auto& r) { r.missedSlalomFlags = 1; }, Ending::Won, false},
        {MissAtLeastSlalomFlags, 2, [](auto& r) { r.missedSlalomFlags = 2; }, Ending::Racing, false},
        {DontMissSlalomFlags, 0, [](auto& r) { r.passedSlalomFlags = 9; }, Ending::Won, true},
        {DontMissSlalomFlags, 0, [](auto& r) { r.missedSlalomFlags = 1; }, Ending::Won, false},
        {DontMissSlalomFlags, 0, [](auto&) {}, Ending::Racing, false},
        {CollideAtLeastCones, 3, [](auto& r) { r.totalCones = 10, r.conesLeft = 7; }, Ending::Racing, true},
        {CollideAtLeastCones, 3, [](auto& r) { r.totalCones = 10, r.conesLeft = 8; }, Ending::Won, false},
        {DontCollideAnyCones, 0, [](auto& r) { r.totalCones = 10, r.conesLeft = 10; }, Ending::Racing, true},
        {DontCollideAnyCones, 0, [](auto& r) { r.totalCones = 10, r.conesLeft = 9; }, Ending::Won, false},
        {SpendSecondsInCockpit, 10, [](auto& r) { r.timeInCockpit = 10; }, Ending::Racing, true},
        {SpendSecondsInCockpit, 10, [](auto& r) { r.timeInCockpit = 9.9f; }, Ending::Won, false},
        {ReachDriftAngle, 40, [](auto& r) { r.speed = 10, r.speedAngle = -45; }, Ending::Racing, true},
        {ReachDriftAngle, 40, [](auto& r) { r.speed = 10, r.speedAngle = 39; }, Ending::Won, false},
        {SpeedOnFinishLine, 25, [](auto& r) { r.speed = 25; }, Ending::Won, true},
        {SpeedOnFinishLine, 25, [](auto& r) { r.speed = 30; }, Ending::Lost, false},
        {SpeedOnFinishLine, 25, [](auto& r) { r.speed = 24; }, Ending::Won, false},
        {CrossTheFinishLine, 0, [](auto&) {}, Ending::Won, true},
        {CrossTheFinishLine, 0, [](auto&) {}, Ending::Lost, false},
    };
    for (const Case& c : cases) {
        // The type alone would not identify a failing row, as most types have several.
        SCOPED_TRACE(testing::Message() << EnumName(c.type) << " to " << c.target << ", ending " << int(c.ending));
        ChallangeManager& manager = Race({{Needs(c.type, c.target)}});
        EventManager::RaceStarted();
        c.race(manager.race);
        // Sent after the figures are written, so they are in place when the race ends.
        if (c.ending != Ending::Racing) EventManager::GameOver(c.ending == Ending::Won, RaceFinishDetail::NONE);
        // Evaluation runs on for a moment after the end, which is when conditions tied to the
        // finish are judged.
        RunFrames(3);
        // A challenge achieved now becomes UnlockedAndNotSeen; plain Unlocked is kept for those
        // from earlier races.
        EXPECT_EQ(Status(0), c.isMet ? LockStatus::UnlockedAndNotSeen : LockStatus::Locked);
        EXPECT_EQ(manager.ChallangesCompleted(), int(c.isMet));
    }
}

TEST_F(ChallangeTest, TheRequirementsOfAChallengeMustHoldInTheSameFrame) {
    // One challenge with two requirements, not two challenges.
    ChallangeManager& manager = Race({{Needs(DriftPointsContinuous, 300), Needs(EdgeDriftPointsContinuous, 100)}});
    EventManager::RaceStarted();
    manager.race.driftInstantScore = 300;
    RunFrames(1);
    // Resets every figure, so the 300 drift points are gone when the 150 edge points arrive. An
    // evaluation that remembered each requirement separately would unlock here.
    manager.race = {};
    RunFrames(1);
    manager.race.edgeDriftInstantScore = 150;
    RunFrames(1);
    EXPECT_EQ(Status(0), LockStatus::Locked) << "the drift had ended before the edge target was reached";
    // Now both hold in one frame: 320 of 300 and 150 of 100.
    manager.race.driftInstantScore = 320;
    RunFrames(1);
    EXPECT_EQ(Status(0), LockStatus::UnlockedAndNotSeen);
}

TEST_F(ChallangeTest, OnlyOpenChallengesAreEvaluatedAndEachKeepsItsOwnIndex) {
    ChallangeManager& manager =
        Race({{Needs(CrossTheFinishLine, 0)}, {Needs(NoBrakes_NOT_READY, 0)}, {Needs(SuccessfulDriftScore, 100)}},
             {LockStatus::Unlocked});
    // Counts only the open challenges; the first was achieved earlier.
    EXPECT_EQ(manager.TotalChallanges(), 2);
    EventManager::RaceStarted();
    RunFrames(1);
    manager.race.totalDriftPoints = 100;
    RunFrames(1);
    EXPECT_EQ(Status(0), LockStatus::Unlocked) << "achieved before, and left alone";
    // This type is not met even by a won race, so it keeps one challenge open to the end.
    EXPECT_EQ(Status(1), LockStatus::Locked);
    // Second among the open challenges but third on the track: the status must land on the track's
    // index, not on the manager's position.
    EXPECT_EQ(Status(2), LockStatus::UnlockedAndNotSeen);
    // The figure falls back below its target after the challenge has been won.
    manager.race.totalDriftPoints = 0;
    RunFrames(1);
    EXPECT_EQ(Status(2), LockStatus::UnlockedAndNotSeen) << "an achieved challenge stays achieved";
    EXPECT_TRUE(manager.IsEnabled()) << "a challenge is still open";
}

TEST_F(ChallangeTest, AchievingEveryOpenChallengeEndsARaceThatEndsOnThem) {
    struct Case {
        bool endsOnChallenges;
        LockStatus trackStatus;
        bool endsTheRace;
    };
    // Only the first case may end the race: the track must ask for it and must not have been
    // claimed already.
    for (const Case& c : {Case{true, LockStatus::Unlocked, true}, Case{true, LockStatus::Claimed, false},
                          Case{false, LockStatus::Unlocked, false}}) {
        SCOPED_TRACE(testing::Message() << c.endsOnChallenges << " " << EnumName(c.trackStatus));
        track.isFinishWhenChallangesCompleted = c.endsOnChallenges;
        track.SetStatus(c.trackStatus);
        // Game overs pile up in the fixture, so each case starts from an empty list.
        gameOvers.clear();
        // All three were won before, so nothing is left to evaluate.
        ChallangeManager& manager = Race({{Needs(CrossTheFinishLine, 0)}, {Needs(CrossTheFinishLine, 0)}},
                                         {LockStatus::Unlocked, LockStatus::Unlocked});
        EXPECT_EQ(manager.TotalChallanges(), 0);
        RunFrames(2);
        EXPECT_THAT(gameOvers, testing::IsEmpty()) << "nothing happens before the start";
        // The start alone is enough to end the race, since no challenge is left open.
        EventManager::RaceStarted();
        RunFrames(2);
        // The race ends as a success; in the other two cases no game over is sent.
        EXPECT_EQ(gameOvers, c.endsTheRace ? std::vector{true} : std::vector<bool>{});
        // With nothing to evaluate the manager disables itself, whether or not it ended the race.
        EXPECT_FALSE(manager.IsEnabled());
    }
}

TEST_F(ChallangeTest, EvaluationStopsShortlyAfterTheRaceEnds) {
    ChallangeManager& manager = Race({{Needs(SuccessfulDriftScore, 100)}});
    EventManager::RaceStarted();
    EventManager::GameOver(false, RaceFinishDetail::TimeIsUp);
    // After these four frames the evaluation is over, so a target reached in the next one comes
    // too late.
    RunFrames(4);
    manager.race.totalDriftPoints = 100;
    RunFrames(1);
    EXPECT_EQ(Status(0), LockStatus::Locked);
}

TEST_F(ChallangeTest, OutsideTheCareerTheManagerSwitchesItselfOff) {
    // Replaces the fixture's career track with one from the general list before the manager is
    // created.
    GameManager::Instance->selectedTrack_SO = &Database::Instance->allTracks.at(0);
    SceneObject& manager = Instantiate({"Challange Manager", [](SceneObject& root) { root.Add<ChallangeManager>(); }});
    EXPECT_FALSE(manager.IsActiveSelf());
}

/// The race canvas's rows, as the race scene builds them.
class ChallangeRowsTest : public ChallangeTest {
protected:
    /// The race's rows for these challenges, which are Locked but where given.
    ChallangeManager& RaceWithRows(std::vector<std::vector<ChallangeRequirement>> challanges,
                                   std::vector<LockStatus> statuses = {}) {
        // Used for the track and the statuses; the bare panel it builds is thrown away at once in
        // favour of a canvas with rows.
        Race(std::move(challanges), std::move(statuses));
        panel->DestroyNow();
        panel = &Instantiate({"Canvas 2D", [](SceneObject& root) {
                                  root.tag = "MenuCanvas2D";
                                  root.Add<Canvas>();
                                  AddChallangeDisplay(root.AddChild("Main Panel"));
                              }});
        // Moves from the canvas down to its panel, because Manager and Row look for their objects
        // directly under `panel`.
        panel = &panel->Child("Main Panel");
        // The display brought a new manager, which has not read the track yet.
        Manager().CreateChallangesArray();
        return Manager();
    }
    // Takes an index from 0, while the objects are numbered from 1: Row(0) is "Challange 1".
    ChallangeInGameUI& Row(int index) const {
        return panel->Child("Challanges/Challange " + std::to_string(index + 1)).Get<ChallangeInGameUI>();
    }
    static bool IsLit(const Image& star) { return star.sprite == GameConstants::Instance->GetStarSprite(true); }
};

TEST_F(ChallangeRowsTest, RowsSlideInOneAfterAnotherWithABarForEachRequirement) {
    // One row with a single requirement, one with two, and one that was achieved in an earlier
    // race.
    RaceWithRows({{Needs(DriftPointsContinuous, 300)},
                  {Needs(DriftFinishAngle, 20), Needs(SpeedOnFinishLine, 25)},
                  {Needs(CrossTheFinishLine, 0)}},
                 {LockStatus::Locked, LockStatus::Locked, LockStatus::Unlocked});
    EXPECT_TRUE(Row(0).RequirementProgresses()[0]->object.IsActiveSelf());
    EXPECT_FALSE(Row(0).RequirementProgresses()[1]->object.IsActiveSelf()) << "one requirement, one bar";
    // The target of 20 given above has to appear in the text.
    EXPECT_EQ(Row(1).RequirementProgresses()[0]->reqNameText->text, "Finish in a drift of 20° or more");
    EXPECT_TRUE(Row(1).RequirementProgresses()[1]->object.IsActiveSelf());

    // One flag for each row, true once its animator has left the waiting state.
    const auto entered = [this] {
        std::vector<bool> each;
        for (int index = 0; index < 3; ++index) each.push_back(!Row(index).animator->IsIn("Waiting"));
        return each;
    };
    // Looks at 0.1, 0.3 and 0.5 seconds, between the entrances, and finds one, two and three rows
    // on their way.
    RunFor(0.1);
    EXPECT_EQ(entered(), (std::vector{true, false, false}));
    RunFor(0.2);
    EXPECT_EQ(entered(), (std::vector{true, true, false}));
    // Saved as achieved, yet its star stays dark until the row starts to come in.
    EXPECT_FALSE(IsLit(*Row(2).star));
    RunFor(0.2);
    EXPECT_EQ(entered(), (std::vector{true, true, true}));
    EXPECT_TRUE(IsLit(*Row(2).star)) << "achieved in an earlier race";
    EXPECT_FALSE(IsLit(*Row(0).star));
    EXPECT_TRUE(Row(2).animator->IsIn("ComeFromRight")) << "its star waits for the row to come in";
    RunFor(0.5);
    EXPECT_TRUE(Row(2).animator->IsIn("Star Before"));
}

TEST_F(ChallangeRowsTest, ABarFollowsItsRequirementAndTheStarLightsWhenItHolds) {
    ChallangeManager& manager = RaceWithRows({{Needs(DriftPointsContinuous, 300)}});
    const Slider& bar = *Row(0).RequirementProgresses()[0]->slider;
    EventManager::RaceStarted();
    manager.race.driftInstantScore = 150;
    RunFrames(2);
    // 150 of 300 points fill half the bar.
    EXPECT_FLOAT_EQ(bar.NormalizedValue(), 0.5f);
    manager.race.driftInstantScore = 0;
    RunFrames(2);
    EXPECT_FLOAT_EQ(bar.NormalizedValue(), 0) << "a drift that ends takes its points with it";
    manager.race.driftInstantScore = 310;
    RunFrames(1);
    EXPECT_TRUE(Row(0).IsChallangeAchievedInThisSession());
    EXPECT_TRUE(IsLit(*Row(0).star));
    // 310 of 300 does not push the bar past its end.
    EXPECT_FLOAT_EQ(bar.NormalizedValue(), 1);
}

TEST_F(ChallangeRowsTest, PauseAndResultRowsShowTheSavedStatus) {
    // Serves to put the three statuses on the track; the rows under test are built separately
    // below.
    Race({{Needs(CrossTheFinishLine, 0)}, {Needs(CrossTheFinishLine, 0)}, {Needs(CrossTheFinishLine, 0)}},
         {LockStatus::Locked, LockStatus::UnlockedAndNotSeen, LockStatus::Unlocked});
    // Has to follow the call above, which creates the challenges anew, and come before the rows
    // that show the amount.
    track.challanges[1].reward.amount = 1500;
    std::vector<ChallangeInGameUI_Pause*> pauseRows;
    std::vector<ChallangeInGameUI_GameOver*> resultRows;
    Instantiate({"Rows", [&](SceneObject& root) {
                     for (int index = 0; index < 3; ++index) {
                         pauseRows.push_back(&AddPauseChallangeRow(root, index, kit::Sized(520, 116)));
                         resultRows.push_back(&AddResultChallangeRow(root, index, kit::Sized(520, 116)));
                     }
                 }});
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Index 0 is Locked, 1 was won in this race and 2 earlier, so the stars of 1 and 2 are
        // lit.
        EXPECT_EQ(IsLit(*pauseRows[index]->star), index > 0) << "achieved in this race or before";
        ChallangeInGameUI_GameOver& result = *resultRows[index];
        EXPECT_EQ(result.IsChallangeAchievedInThisSession(), index == 1);
        // Called on all three rows, but only the newly won star has anything to play.
        result.Animate();
        EXPECT_EQ(result.IsAnimating(), index == 1) << "only a star won in this race is waited for";
    }
    EXPECT_EQ(resultRows[1]->rewardAmountText->text, "1,500");
    RunFor(1);
    EXPECT_FALSE(resultRows[1]->IsAnimating()) << "its animation ends it";
    EXPECT_TRUE(IsLit(*resultRows[1]->star));
}

class CareerRaceScene : public FlowTest {};

TEST_F(CareerRaceScene, TheManagerFollowsTheRealRace) {
    // The table's own track this time, with the challenges it comes with.
    Game().selectedTrack_SO = &Database::Instance->allCareerSeasons.at(0).careerTracks.at(0);
    Game().LoadLevel(0);
    bool hasStarted = false;
    EventManager::OnRaceStarted.Add(this, [&] { hasStarted = true; });
    // Everything below needs a running race, so the test stops here if none starts.
    ASSERT_TRUE(RunUntil([&] { return hasStarted; }, 20));

    const ChallangeManager& manager = GetObject("Canvas 2D/Main Panel/Challange Manager").Get<ChallangeManager>();
    EXPECT_EQ(manager.TotalChallanges(), 3);
    auto& camera = GetObject("Camera Controller").Get<VehicleCameraController>();
    // AttachTo is the mode that counts as the cockpit view. One second in it must add about one
    // second to the manager's time, with 0.05 allowed for the length of a frame.
    camera.mode = VehicleCameraController::Mode::AttachTo;
    RunFor(1);
    EXPECT_NEAR(manager.TimeInCockpit(), 1, 0.05) << "the cockpit view is timed by the race's own camera";
    // The second that has passed is also enough for all three rows to come in.
    for (int index = 0; index < 3; ++index) {
        const auto& row = GetObject("Main Panel/Challanges/Challange " + std::to_string(index + 1));
        EXPECT_FALSE(row.Get<ChallangeInGameUI>().animator->IsIn("Waiting")) << index << " has come in";
    }
}

}  // namespace
}  // namespace polvera
