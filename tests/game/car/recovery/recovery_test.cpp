/*
 * Checks how a car is brought back after a crash, in a free drive and when it lies on its roof,
 * using the real race scene with its canvas and checkpoints. Each test starts a race, steers the
 * car by setting its pose and velocity directly, and raises the crash event itself instead of
 * hitting something. The recovery panel reacts to speed over time, so the tests hold a speed for a
 * chosen time and then look at the panel, the button and the car.
 */
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/car/recovery/recover_car.h"
#include "game/race/rules/check_points.h"
#include "support/engine_test.h"
#include "support/race_test.h"

namespace polvera {
namespace {

/// The real race on the first circuit, its cinematic skipped, the car waiting on the grid for "GO".
class Recovery : public RaceTest {
protected:
    void Start(int trackIndex) {
        StartRace(trackIndex);
        // The cinematic is left running for a moment before its fade panel is clicked to skip it;
        // the wait that follows covers the countdown.
        RunFor(0.6);
        GetObject("Cinematic Objects/CinematicCanvas/Fade Panel").Get<Button>().onClick.Invoke();
        ASSERT_TRUE(SecondsUntil(EventManager::OnRaceStarted, 6));
        body = car->cachedRigidbody();
    }

    /// Keeps the car moving along its nose at `speed` m/s.
    void Hold(float speed, double seconds) {
        // The velocity is written again before each frame, so drag, gravity or a slope cannot
        // build up a different speed. A speed of 0 pins the car nearly in place.
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            body->velocity = car->transform.Forward() * speed;
            RunFrames(1);
        }
    }
    RecoverCar& Panel() const { return GetObject("Canvas 2D/Main Panel/Recover Car").Get<RecoverCar>(); }
    bool IsButtonShown() const { return FindObject("Canvas 2D/Main Panel/Recover Car/Recover Button") != nullptr; }
    std::vector<Ref<Transform>> Gates() const {
        return GetObject("CheckPoints").Get<CheckPointList>().CheckPointArray();
    }
    /// Onto the road a little before the gate, facing along it, and through it.
    void DriveThrough(int gate) {
        const Transform& at = *Gates()[gate];
        car->transform.SetPose(at.Position() - at.Forward() * 4.0f + kUp * 0.3f, at.Rotation());
        // At 10 m/s for one second the car covers about 10 m. Starting 4 m before the gate, it
        // ends some 6 m behind it, so the gate counts as the last one passed.
        Hold(10, 1);
    }

    Ref<RigidBody> body;
};

TEST_F(Recovery, ACrashedCarThatStaysSlowIsOfferedTheButtonOnceAndOneThatDrivesOnIsNot) {
    Start(kClassic);
    EventManager::CarCrashed();
    Hold(12, 2);
    EXPECT_FALSE(Panel().IsResetAllowed());
    EXPECT_EQ(Panel().CrashCount(), 0) << "driven on at over 10 m/s";

    EventManager::CarCrashed();
    Hold(0, 2);
    EXPECT_TRUE(Panel().IsResetAllowed());
    EXPECT_TRUE(IsButtonShown());
    EventManager::CarCrashed();
    Hold(0, 1);
    EXPECT_EQ(Panel().CrashCount(), 1) << "a crash while the button is shown counts nothing more";

    Hold(15, 1.5);
    EXPECT_FALSE(Panel().IsResetAllowed()) << "fast for a second, the car needs no help";
    EXPECT_FALSE(IsButtonShown());

    EventManager::GameOver(true, RaceFinishDetail::NONE);
    EXPECT_EQ(FindObject("Canvas 2D/Main Panel/Recover Car"), nullptr);
}

TEST_F(Recovery, TheButtonPutsTheCarOnTheGateLastPassedAndFadesInFromBlack) {
    Start(kClassic);
    DriveThrough(3);
    EventManager::CarCrashed();
    Hold(0, 0.5);
    ASSERT_TRUE(IsButtonShown());
    // Turned, tilted and moving, so that the pose and both velocities have something to be reset
    // from.
    car->transform.SetRotation(Euler(0, 70, 10));
    body->velocity = {3, 0, 3};

    GetObject("Recover Button").Get<Button>().onClick.Invoke();
    const Transform& gate = *Gates()[3];
    EXPECT_THAT(car->transform.Position(), IsNear(gate.Position(), 1e-3f));
    EXPECT_THAT(car->transform.Forward(), IsNear(gate.Forward(), 1e-3f));
    EXPECT_EQ(body->velocity, Vec3(0));
    EXPECT_EQ(body->angularVelocity, Vec3(0));

    const Image& black = GetObject("Canvas 2D/Main Panel/Recover Car").Get<Image>();
    // The black is almost opaque one frame after the click and almost gone a second later.
    RunFrames(1);
    EXPECT_GT(black.color.a, 0.9f);
    RunFor(1);
    EXPECT_LT(black.color.a, 0.1f);
    EXPECT_FALSE(IsButtonShown());
}

TEST_F(Recovery, InAFreeDriveTheButtonOnlyRightsTheCarWhereItStands) {
    Start(kFree);
    Hold(6, 1);
    // Yawed by 70 degrees and rolled by 100. The reset drops both: the car ends upright and facing
    // the world's forward axis, lifted by 0.1 m, instead of keeping its heading.
    car->transform.SetRotation(Euler(0, 70, 100));
    const Vec3 position = car->transform.Position(), velocity{2, 0, 5};
    body->velocity = velocity;
    Panel().ResetCar();
    EXPECT_THAT(car->transform.Position(), IsNear(position + kUp * 0.1f, 1e-3f));
    EXPECT_THAT(car->transform.Up(), IsNear(kUp, 1e-4f));
    EXPECT_THAT(car->transform.Forward(), IsNear(kForward, 1e-4f));
    EXPECT_EQ(body->velocity, velocity) << "the car keeps its way";
}

TEST_F(Recovery, ACarOnItsRoofIsPutBackOnTheLastGateOnlyOnceItHasAlmostStopped) {
    Start(kClassic);
    DriveThrough(2);
    // Multiplying on the right rolls the car about its own long axis, so it lies on its roof still
    // pointing along the road.
    car->transform.SetRotation(car->transform.Rotation() * Euler(0, 0, 180));
    Hold(2, 3.5);
    EXPECT_LT(Dot(car->transform.Up(), kUp), 0) << "still sliding at 2 m/s";

    Hold(0, 1.2);
    const Transform &gate = *Gates()[2], &next = *Gates()[3];
    EXPECT_GT(Dot(car->transform.Up(), kUp), 0.9f);
    // Frames have run since the car was put back, so it may have dropped or rolled a little; hence
    // the wide tolerance.
    EXPECT_LT(Distance(car->transform.Position(), gate.Position()), 0.5f);
    // The heading is measured against the line from this gate to the next one; 0.95 allows about
    // 18 degrees.
    EXPECT_GT(Dot(car->transform.Forward(), Normalized(next.Position() - gate.Position())), 0.95f);
}

}  // namespace
}  // namespace polvera
