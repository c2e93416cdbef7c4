/*
 * Plays slides of a set speed, angle and length on a car in free flight and checks how three kinds
 * of drift scorer rate them. One fixture, generic over the scorer, builds the car, records the
 * drift-end and game-over events and starts the race. Tests chain calls to Slide, so drift time,
 * score and multiplier carry over from one call to the next, and the order and lengths of the
 * calls are part of what is tested.
 */
#include "engine/physics/rigid_body.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

/// A weightless car high in the air that keeps whatever speed and slide it is given.
template <typename Scorer>
class DriftTest : public EngineTest {
protected:
    DriftTest() {
        SceneObject& root =
            Instantiate({"Car",
                         [](SceneObject& built) {
                             built.Add<RigidBody>(RigidBodyDef{.mass = 1200, .usesGravity = false});
                             auto& controller = built.Add<VehicleController>();
                             built.Add<Scorer>();
                             SceneObject& wheel = built.AddChild("Wheel");
                             controller.wheels.push_back({.wheelCollider = &wheel.Add<WheelCollider>()});
                         }},
                        {0, 100, 0}, Quat());
        body = &root.Get<RigidBody>();
        car = &root.Get<VehicleController>();
        scorer = &root.Get<Scorer>();
        // Left on, the assist could bend the slide, and the angle a test sets must hold for the
        // whole run.
        car->steeringAssist = false;
        // Both handlers only append, so a test can check the number and order of events as well as
        // their content; a repeated end shows up as an extra entry.
        EventManager::OnDriftEnded.Add(&listener,
                                       [this](bool success, int bonus) { ended.emplace_back(success, bonus); });
        EventManager::OnGameOver.Add(&listener, [this](bool, RaceFinishDetail detail) { overs.push_back(detail); });
        EventManager::RaceStarted();
    }

    /// At `speed` along the car's heading.
    void Slide(float speed, float angle, float seconds) {
        // Dividing by the cosine keeps the forward part at `speed`: 10 m/s at 30 degrees gives
        // 11.55 m/s in all, 5.77 of it sideways. The angle must stay short of 90 degrees, where
        // the cosine reaches 0. The velocity is replaced whole, so Slide(0, 0, t) halts the car
        // while time runs on.
        body->velocity = Euler(0, angle, 0) * kForward * (speed / std::cos(Radians(angle)));
        RunFor(seconds);
    }

    Tracked listener;
    RigidBody* body = nullptr;
    VehicleController* car = nullptr;
    Scorer* scorer = nullptr;
    std::vector<std::pair<bool, int>> ended;
    std::vector<RaceFinishDetail> overs;
};

using StandardDriftTest = DriftTest<DriftManager>;

TEST_F(StandardDriftTest, TellsADriftBySpeedAndAngle) {
    struct Case {
        float speed, angle;
        bool drifting;
    };
    // The last row moves at 4.24 m/s in all but only 3 along the heading, so a wide angle cannot
    // make up for too little forward speed.
    for (const Case& c : {Case{4, 20, false}, Case{10, 7, false}, Case{10, -7, false}, Case{4.01f, -7.5f, true},
                          Case{10, 30, true}, Case{3, 45, false}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s at " << c.angle);
        // Exactly 4 m/s and 7 degrees can come out a hair either side of the line, so those edges are nudged inwards.
        const float speed = c.speed == 4 ? 3.999f : c.speed;
        const float angle = std::abs(c.angle) == 7 ? c.angle * 0.999f : c.angle;
        Slide(speed, angle, 0.1f);
        EXPECT_EQ(scorer->IsDrifting(), c.drifting) << car->speed() << " " << car->speedAngle();
        // Two seconds at rest outlast the grace window, so a row that drifted leaves no open drift
        // to the next.
        Slide(0, 0, 2);
    }
}

TEST_F(StandardDriftTest, AThreeSecondDriftPaysTheMultipliersExtra) {
    std::vector<float> shown;
    Slide(15, 25, 0.5f);
    EXPECT_FLOAT_EQ(scorer->XMultiplier(), 1);
    // Drift time adds up across the calls: 0.5 s, then 2.1 s, then 3.02 s. At about 60 points a
    // second the last gives the 181 expected below.
    Slide(15, 25, 1.6f);
    EXPECT_FLOAT_EQ(scorer->XMultiplier(), 1.1f);
    Slide(15, 25, 0.92f);  // a frame over 3 s, as sums of frame times fall a hair short
    EXPECT_NEAR(scorer->InstantScore(), 181, 1);
    Slide(0, 0, 1.4f);
    EXPECT_TRUE(scorer->IsDriftActive()) << "1.4 s of grace keeps the drift";
    EXPECT_NEAR(scorer->InstantScore(), 181, 1) << "the grace window scores nothing of its own";
    // Brings the rest to 1.6 s, just past the window.
    Slide(0, 0, 0.2f);
    EXPECT_FALSE(scorer->IsDriftActive());
    // An assertion that stops the test here, since reading ended[0] from an empty vector would be
    // undefined.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].first);
    EXPECT_EQ(ended[0].second, 36) << "trunc(180 × 1.2 − 180), the multiplier having reached 1.2 after 4 s";
}

TEST_F(StandardDriftTest, ACrashEndsTheDriftWithoutItsBonus) {
    Slide(15, 25, 3);
    EventManager::CarCrashed();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], std::pair(false, 0));
    EXPECT_FLOAT_EQ(scorer->XMultiplier(), 1);
    EXPECT_EQ(scorer->InstantScore(), 0);
}

TEST_F(StandardDriftTest, GameOverSettlesEvenWithNoDrift) {
    // Called directly, not through the event, and with no slide before it: the scorer must still
    // report one successful end with no bonus, then switch itself off.
    scorer->OnGameOver();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], std::pair(true, 0));
    EXPECT_FALSE(scorer->IsEnabled());
    EXPECT_TRUE(scorer->IsRaceFinished());
}

using ConeDriftTest = DriftTest<DriftManager_Cone>;

TEST_F(ConeDriftTest, ConesRaiseTheMultiplierAndTimeDoesNot) {
    scorer->ConeEntered();
    // Lets a frame pass with the cone taken and no drift yet, so the raise has to be kept until
    // the slide begins.
    RunFrames(1);
    Slide(15, 25, 0.1f);
    EXPECT_FLOAT_EQ(scorer->XMultiplier(), 1.1f) << "a cone between drifts counts for the next";
    for (const float expected : {1.2f, 1.3f, 1.4f}) {
        // Two cones in the same frame raise the multiplier by one step of 0.1, not two, and the 3
        // s of drifting that follow add nothing.
        scorer->ConeEntered();
        scorer->ConeEntered();
        Slide(15, 25, 3);
        EXPECT_FLOAT_EQ(scorer->XMultiplier(), expected);
    }
}

using PerfectDriftTest = DriftTest<DriftManager_Perfect>;

TEST_F(PerfectDriftTest, PastTheGateTheDriftMustNotEnd) {
    Slide(15, 25, 1);
    scorer->InPerfectDriftZone();
    Slide(0, 0, 2.4f);
    EXPECT_TRUE(overs.empty()) << "the grace window is 2.5 s";
    // Makes 2.6 s without a slide. ElementsAre also demands that the loss is reported exactly
    // once.
    Slide(0, 0, 0.2f);
    EXPECT_THAT(overs, testing::ElementsAre(RaceFinishDetail::DriftFailed));
}

TEST_F(PerfectDriftTest, ACrashLosesTheRace) {
    Slide(15, 25, 1);
    // The gate has not been passed here, so a crash alone is enough to lose.
    EventManager::CarCrashed();
    EXPECT_THAT(overs, testing::ElementsAre(RaceFinishDetail::CarCrashed));
    EXPECT_TRUE(scorer->IsDriftActive()) << "the end-of-race flow settles the drift";
}

}  // namespace
}  // namespace polvera
