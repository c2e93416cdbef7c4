/*
 * Exercises the car's checkpoint sensor without moving the car: Pass and Touch hand a collider
 * straight to the sensor's trigger handler. The tests then read the lap text, the race-over events
 * gathered in overs and the objects that the rules show or take away. Start comes first in each
 * test and loads a fresh scene. Outside the tutorial contacts are ignored until the cinematic has
 * finished, which is why most tests go on with StartTheClock.
 */
#include "game/race/rules/race_rules_test.h"

namespace polvera {
namespace {

class CheckPointsTest : public RaceRulesTest {
protected:
    std::string LapText() const { return Display().lapText->text; }
    bool IsWrongWayShown() const {
        return GetObject("Canvas 2D/Main Panel/Wrong Way Panel").Get<Animator>().IsIn("WrongWay");
    }
    // The scene holds this object from the start, so the check works only because FindObject
    // passes over inactive objects.
    static bool IsFinishLineShown() { return FindObject("Finish Line") != nullptr; }
    /// Gates 0 to the last, in order.
    void Lap(int gates) const {
        for (int gate = 0; gate < gates; ++gate) Pass({gate});
    }
};

TEST_F(CheckPointsTest, TheCarBuildsOneSensorFromItsBottomCollider) {
    Start({});
    const SceneObject& colliders = car->Child("Colliders");
    // Start has run two frames since the car was made; building the sensor twice would leave two
    // children of this name.
    EXPECT_EQ(std::ranges::count(colliders.Children(), "Trigger Collider", &SceneObject::name), 1);
    EXPECT_EQ(car->Find<CarCheckPointController>(), nullptr);
    const auto& sensor = colliders.Child("Trigger Collider").Get<BoxCollider>();
    const auto& bottom = colliders.Child("Bottom Collider").Get<BoxCollider>();
    EXPECT_TRUE(sensor.isTrigger);
    EXPECT_THAT(sensor.LocalBounds().min, IsNear(bottom.LocalBounds().min, 1e-5f));
    EXPECT_THAT(sensor.LocalBounds().max, IsNear(bottom.LocalBounds().max, 1e-5f));
    EXPECT_EQ(sensor.object.Layer(), bottom.object.Layer());
    EXPECT_EQ(LapText(), "1/1");
}

TEST_F(CheckPointsTest, TwoFullLapsWinTheRace) {
    Start({.laps = 2});
    StartTheClock();
    Pass({4, 3});  // behind the start: nothing counts before gate 0
    EXPECT_EQ(Sensor().LastPassedCheckPointCount(), 0);
    Lap(5);
    EXPECT_EQ(LapText(), "2/2");
    EXPECT_TRUE(overs.empty());
    EXPECT_EQ(Sensor().CurrentCheckPointIndex(), 0) << "the finish gate reads as gate 0";
    Lap(5);
    EXPECT_THAT(overs, testing::ElementsAre(std::pair{true, RaceFinishDetail::NONE}));
    Lap(5);
    EXPECT_EQ(overs.size(), 1u) << "contacts after the end are ignored";
}

TEST_F(CheckPointsTest, SkippingAGateCountsOnePassAndTooFewPassesLeaveTheLapOpen) {
    Start({.laps = 2, .gates = 6});
    StartTheClock();
    Pass({0, 1, 3, 4, 5});  // 2 skipped: 4 passes of the 5 needed
    EXPECT_EQ(LapText(), "1/2");
    // Gate 0 opens the lap without counting as a pass, so 1, 3, 4 and 5 make four. A full lap of
    // six gates makes five.
    EXPECT_EQ(Sensor().LastPassedCheckPointCount(), 4);
    Pass({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(LapText(), "2/2");
}

TEST_F(CheckPointsTest, TheFinishLineShowsTwentyPassesBeforeTheEndOfTheLastLap) {
    Start({.laps = 2, .gates = 60});
    StartTheClock();
    EXPECT_FALSE(IsFinishLineShown());
    Lap(60);
    Lap(40);
    EXPECT_FALSE(IsFinishLineShown()) << "39 forward passes";
    // Gate 40 makes the 40th pass of this lap, 20 short of its 60 gates.
    Pass({40});
    EXPECT_TRUE(IsFinishLineShown());
    EXPECT_THAT(FindObject("Finish Line")->transform.Position(), IsNear(Gate(59).transform.Position(), 0.01f));

    // A lap of 15 gates is shorter than those 20 passes, so the race is won without the line
    // showing.
    Start({.gates = 15});
    StartTheClock();
    Lap(15);
    EXPECT_FALSE(IsFinishLineShown());
    EXPECT_EQ(overs.size(), 1u);
}

TEST_F(CheckPointsTest, GoingBackAfterGoWarnsOfTheWrongWay) {
    Start({.laps = 2});
    // These are the first two steps of StartTheClock without its wait, so that the step back from
    // gate 3 to 2 falls within the countdown.
    Manager().StartTimer();
    EventManager::CinematicFinished();
    Pass({0, 1, 2, 3, 2});
    RunFrames(1);
    EXPECT_FALSE(IsWrongWayShown()) << "before the start";
    RunFor(2.5);
    Pass({3, 4, 0});
    RunFrames(1);
    EXPECT_FALSE(IsWrongWayShown()) << "the finish to gate 0 is a new lap";
    Pass({1, 2, 1});
    RunFrames(1);
    EXPECT_TRUE(IsWrongWayShown());
}

TEST_F(CheckPointsTest, ContactsCountOnlyOnceTheCinematicIsOverExceptInTheTutorial) {
    Start({});
    Lap(5);
    EXPECT_TRUE(overs.empty());
    EventManager::CinematicFinished();
    Lap(5);
    EXPECT_EQ(overs.size(), 1u);

    // The tutorial's race ends at its drift goal: the line only counts.
    Start({.isTutorial = true});
    // No cinematic has finished here, yet gates 1 to 4 count.
    Lap(5);
    EXPECT_EQ(Sensor().LastPassedCheckPointCount(), 4);
    EXPECT_TRUE(overs.empty());
}

TEST_F(CheckPointsTest, TheCarHandsPropsToTheirRules) {
    Start({.type = RaceType::CONE});
    StartTheClock();
    const auto cones = GetObject("Cones").Children();
    // Leaves the last of the three cones standing.
    for (int i = 0; i < kCones - 1; ++i) Touch(*cones[std::size_t(i)]);
    EXPECT_TRUE(overs.empty());
    Touch(*cones.back());
    EXPECT_THAT(overs, testing::ElementsAre(std::pair{true, RaceFinishDetail::AllConesDown}));

    Start({.type = RaceType::PERFECT_DRIFT});
    StartTheClock();
    Touch(GetObject("Drift Gate/Gate"));
    EXPECT_EQ(FindObject("Drift Gate"), nullptr) << "the gate goes once passed";
}

}  // namespace
}  // namespace polvera
