/*
 * Checks the telemetry panel: which car it attaches to, what its text holds, which keys change it
 * and how it times a run from standstill. A car reaches it through the CarLoaded event, and a
 * frame has to run before the target and the text are read. The debug flag has to be set before
 * that event is sent.
 */
#include "game/car/telemetry/vehicle_telemetry.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/car/audio/vehicle_audio.h"
#include "game/car/damage/vehicle_damage.h"
#include "game/car/vehicle/test_car.h"
#include "game/foundation/event_manager.h"
#include "platform/build.h"

namespace polvera {
namespace {

using testing::HasSubstr;
using testing::Not;

class TelemetryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = &TestCar::Place();
        // Audio and damage are on the car before it is announced, so the text has figures for
        // both.
        car->object.Add<VehicleAudio>();
        car->object.Add<VehicleDamage>();
        telemetry = &CreateObject("Race Manager").Add<VehicleTelemetry>();
        RunFor(0.5);  // on its wheels
    }

    // Holds the key for one frame and then runs another with it released, so that a second press
    // of the same key counts as new. Shift goes down before the key and comes up after it.
    void Press(Key key, bool withShift = false) {
        if (withShift) Input::Get().PushKey(Key::LeftShift, true);
        Input::Get().PushKey(key, true);
        RunFrames(1);
        Input::Get().PushKey(key, false);
        if (withShift) Input::Get().PushKey(Key::LeftShift, false);
        RunFrames(1);
    }

    VehicleController* car = nullptr;
    VehicleTelemetry* telemetry = nullptr;
};

TEST_F(TelemetryTest, OnlyADebugBuildAttachesTheFirstCarLoaded) {
    Build::SetDebug(false);
    EventManager::CarLoaded(*car);
    RunFrames(1);
    EXPECT_FALSE(telemetry->target);
    EXPECT_TRUE(DevOverlay::Get().IsEmpty());

    Build::SetDebug(true);
    // The same event that was ignored a moment ago now attaches the car; the second car's event
    // must not take its place.
    EventManager::CarLoaded(*car);
    VehicleController& second = Instantiate({"Second Car", TestCar::Build}, {5, 0.2f, 0}, {}).Get<VehicleController>();
    EventManager::CarLoaded(second);
    RunFrames(1);
    EXPECT_EQ(telemetry->target.Get(), car);
    EXPECT_FALSE(DevOverlay::Get().IsEmpty());
    EXPECT_THAT(telemetry->Text(), HasSubstr("m/s"));
    EXPECT_THAT(telemetry->Text(), HasSubstr("Rigidbody mass: 1200.0"));
    EXPECT_THAT(telemetry->Text(), HasSubstr("\nAudio gear/rpm:"));
    EXPECT_THAT(telemetry->Text(), HasSubstr("\nDamage mesh/collider/node: 0.00 0.00 0.00  "));
}

TEST_F(TelemetryTest, YShowsAndHidesAndShiftYSwitchesTheWheelFigures) {
    Build::SetDebug(true);
    EventManager::CarLoaded(*car);
    RunFrames(1);
    EXPECT_THAT(telemetry->Text(), HasSubstr("Sx:"));
    // With Shift the key changes only the figures and the panel stays up; alone, below, it changes
    // only whether the panel is shown.
    Press(Key::Y, true);
    EXPECT_EQ(telemetry->dataMode, VehicleTelemetry::DataMode::GroundMaterial);
    EXPECT_TRUE(telemetry->show);
    EXPECT_THAT(telemetry->Text(), AllOf(HasSubstr("Slip:"), Not(HasSubstr("Sx:"))));
    Press(Key::Y);
    EXPECT_FALSE(telemetry->show);
    EXPECT_TRUE(DevOverlay::Get().IsEmpty());
    Press(Key::Y);
    EXPECT_TRUE(telemetry->show);
}

TEST_F(TelemetryTest, TimesTheRunFromStandingTo100) {
    Build::SetDebug(true);
    // Declared before the capture, so it is destroyed after it and the callback never writes to a
    // dead list. Each view is copied into a string.
    std::vector<std::string> lines;
    const LogCapture capture([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    EventManager::CarLoaded(*car);
    // The car has to stand still for a while first, as the timer reports that it is ready only
    // from a standstill.
    RunFor(0.5);
    ASSERT_THAT(lines, testing::Contains("Ready to calculate 0-100km!!!"));
    car->throttleInput = 1;
    float moving = 0;
    while (car->speed() <= 25 && moving < 30) {
        RunFrames(1);
        // An independent clock of 0.02 s a frame, counting from 0.2 m/s: 250 moving frames make 5
        // s. The tolerance of 0.05 s is two and a half frames.
        if (car->speed() >= 0.2f) moving += 0.02f;
    }
    // One more frame lets the telemetry see the speed that ended the loop.
    RunFrames(1);
    // The clock starts in the frame the car leaves its standstill, and stops in the frame it passes 25 m/s.
    EXPECT_NEAR(telemetry->TimeFrom0To100(), moving, 0.05f);
    const auto announced =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("0-100km in "); });
    // The time itself varies, so the message is found by its start and checked by its end.
    ASSERT_NE(announced, lines.end());
    EXPECT_THAT(*announced, testing::EndsWith(" seconds!!!"));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Gear: 1 ---- RPM ")));
}

}  // namespace
}  // namespace polvera
