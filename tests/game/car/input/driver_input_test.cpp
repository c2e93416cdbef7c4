/*
 * Follows the player's input from the touch screen, the on-screen wheels and the keyboard through
 * the control hub to the axes, and from the axes through the car's input script to throttle,
 * brake, steering and handbrake. The widget tests press and drag at screen positions and read the
 * hub's targets or the eased axes. The pedal tests leave the hub out and write the axes
 * themselves. Many expected values depend on how many frames have run, because pressing and
 * releasing run a frame too.
 */
#include <cmath>

#include "engine/input/axes.h"
#include "game/car/input/gas_and_steer_control.h"
#include "game/car/input/steering_wheel.h"
#include "game/car/input/touch_controls.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/vehicle/test_car.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "platform/platform.h"
#include "support/temp_dir.h"
#include "support/widget_test.h"

namespace polvera {
namespace {

using testing::ElementsAreArray;
using testing::FloatNear;

/// A screen with the control hub and the touch buttons of the button rig, placed side by side.
class ControlsTest : public WidgetTest {
protected:
    ControlsTest() { control = root.Add<GasAndSteerControl>(); }

    Vec2 AddButton(std::string axis, float value) {
        // Buttons are 100 wide and start every 120, so the centre returned for one never falls on
        // its neighbour.
        const Rect area{{float(buttons) * 120, 0}, {float(buttons) * 120 + 100, 100}};
        ++buttons;
        auto& button = AddPanel(root, axis, area).Add<AxisTouchButton>();
        button.axisName = std::move(axis);
        button.axisValue = value;
        return area.Center();
    }

    Ref<GasAndSteerControl> control;
    int buttons = 0;
};

TEST_F(ControlsTest, EasesThePedalToFullIn0_2SecondsAndBackToRest) {
    const Vec2 gas = AddButton("Vertical", 1);
    Down(gas);
    // At 5 a second a frame of 0.02 s adds 0.1. Down has already run one frame, so eight more make
    // 0.9 and the ninth reaches 1.
    RunFrames(8);
    EXPECT_THAT(Axes::Get("Vertical"), FloatNear(0.9f, 1e-5f));
    RunFrames(1);
    EXPECT_EQ(Axes::Get("Vertical"), 1);  // 0.2 s at 5 a second
    Up(gas);
    // Up runs a frame as well, which is why the pedal has already dropped by 0.1 here and needs
    // nine more frames to rest.
    EXPECT_THAT(Axes::Get("Vertical"), FloatNear(0.9f, 1e-5f));
    RunFrames(9);
    EXPECT_EQ(Axes::Get("Vertical"), 0);
    EXPECT_FALSE(control->GetGas());
}

TEST_F(ControlsTest, HandbrakeIsAtOnce) {
    const Vec2 handbrake = AddButton("Jump", 1);
    Down(handbrake);
    // Read without further frames: a handbrake eased like the pedal would stand at 0.1 here.
    EXPECT_EQ(Axes::Get("Jump"), 1);
    Up(handbrake);
    EXPECT_EQ(Axes::Get("Jump"), 0);
}

TEST_F(ControlsTest, ReleasingOneOfTwoHeldSteeringButtonsKeepsTheOthersDirection) {
    const Vec2 left = AddButton("Horizontal", -1);
    const Vec2 right = AddButton("Horizontal", 1);
    Down(left, 0);
    Down(right, 1);
    Up(right, 1);
    EXPECT_EQ(control->SteerToValue(), 1);
    Up(left, 0);
    EXPECT_EQ(control->SteerToValue(), 0);
    EXPECT_EQ(control->CurrentState(), GasAndSteerControl::PressStates::None);
}

TEST_F(ControlsTest, SteeringPressStates) {
    struct Case {
        std::vector<float> calls;
        float target;
    };
    // A 0 stands for a release. After two presses the first release leaves the target alone and
    // the second centres it. A tiny value after a single press is stored as it is, not rounded to
    // 0.
    const Case cases[] = {
        {{-1, 1, 0}, 1},     // left down, right down, left up
        {{-1, 1, 0, 0}, 0},  // ... then right up
        {{1, 0}, 0},
        {{-1, 0.0005f}, 0.0005f},  // inside the dead band with one press: centres
        {{0.5f, -0.25f}, -0.25f},
    };
    for (const Case& each : cases) {
        // A new hub for each case, since presses left over from one case would change how the next
        // one's releases count.
        auto& hub = CreateObject("Hub").Add<GasAndSteerControl>();
        for (const float value : each.calls) hub.Steer(value);
        EXPECT_EQ(hub.SteerToValue(), each.target) << testing::PrintToString(each.calls);
    }
}

/// The on-screen wheel, 300 across.
class WheelTest : public ControlsTest {
protected:
    WheelTest() {
        SceneObject& area = AddRect(root, "Wheel Area", {{350, 100}, {650, 400}});
        area.Add<Image>();
        SceneObject& graphic = area.AddChild("Wheel");
        graphic.Add<RectTransform>(Placement::Fill());  // turns about its centre
        rim = graphic.Add<Image>();
        wheel = area.Add<SteeringWheel>();
        wheel->steeringWheel = rim;
        // The centre is read after a frame, once the layout has had a chance to place the rim.
        RunFrames(1);
        center = rim->rect.WorldRect().Center();
    }

    /// Degrees from straight up, positive on the right.
    Vec2 At(float degrees) const {
        // Sine goes to x and cosine to y because the angle starts at the top: 90 degrees is 120 to
        // the right of the centre.
        return center + 120.0f * Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    }
    // Leaves the finger down at the last angle, so the caller has to lift it there before the
    // wheel can return.
    void Turn(std::initializer_list<float> path) {
        auto step = path.begin();
        Down(At(*step));
        for (++step; step != path.end(); ++step) Move(At(*step));
    }

    Ref<Image> rim;
    Ref<SteeringWheel> wheel;
    Vec2 center;
};

TEST_F(WheelTest, InputIsTheAngleOverItsLimitInHundredths) {
    struct Case {
        std::initializer_list<float> path;
        float input;
    };
    // An input of 0.5 at 250 degrees puts the limit at 500. Then 3 degrees give 0.006, which
    // rounds to 0.01, and 2 degrees give 0.004, which rounds to 0.
    const Case cases[] = {
        {{0, 90, 170, -90}, 0.5f},  // 250 degrees: round past the bottom and up the left
        {{0, 3}, 0.01f},
        {{0, 2}, 0},
        {{0, -90, -170, 90, 10, -90, -170, 90}, -1},  // held against the stop
    };
    for (const Case& each : cases) {
        Turn(each.path);
        EXPECT_THAT(wheel->GetInput(), FloatNear(each.input, 1e-6f)) << wheel->WheelAngle();
        // The hub must have received the same rounded value that the wheel reports.
        EXPECT_THAT(control->SteerToValue(), FloatNear(each.input, 1e-6f));
        Up(At(*std::prev(each.path.end())));
        // At ten degrees a frame, 60 frames undo even a full turn of 500 degrees, so each case
        // starts from a centred wheel.
        RunFrames(60);
    }
}

TEST_F(WheelTest, AReleasedWheelReturnsTenDegreesAFrameAndSnapsToTheCentre) {
    Turn({0, 25.5f});  // a little more, so that rounding down reads 25
    EXPECT_EQ(wheel->GetAngle(), 25);
    EXPECT_THAT(EulerAngles(rim->transform.LocalRotation()).z, FloatNear(360 - 25.5f, 1e-3f));  // clockwise
    Up(At(25.5f));  // that frame already turns it back
    // The wheel goes from 25.5 to 15.5, then 5.5, then snaps to 0, and the readings are rounded
    // down. Over the limit of 500 the first two give 0.031 and 0.011, sent as 0.03 and 0.01; the 0
    // follows one frame after the snap.
    std::vector<int> angles{wheel->GetAngle()};
    std::vector<float> targets{control->SteerToValue()};
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        angles.push_back(wheel->GetAngle());
        targets.push_back(control->SteerToValue());
    }
    EXPECT_THAT(angles, ElementsAreArray({15, 5, 0, 0}));
    EXPECT_THAT(targets, ElementsAreArray({0.03f, 0.01f, 0.01f, 0.0f}));  // nothing sent on the frame it snaps
}

TEST_F(ControlsTest, DragWheelFollowsTheFingerSideways) {
    SceneObject& area = AddPanel(root, "Drag Wheel", {{300, 100}, {500, 300}});
    auto& drag = area.Add<DragSteeringWheel>();
    drag.steeringWheel = &AddRect(area, "Graphic", {{0, 0}, {200, 200}});
    RunFrames(1);
    // The press lands in the middle of the area, so it steers nothing by itself. Moving 50
    // sideways gives 0.5, and moving 500, far outside the area, is held at 1.
    Down({400, 200});
    EXPECT_EQ(Axes::Get("Horizontal"), 0);
    Move({450, 200});
    EXPECT_THAT(Axes::Get("Horizontal"), FloatNear(0.5f, 1e-6f));
    Move({900, 200});
    EXPECT_EQ(Axes::Get("Horizontal"), 1);
    // Full right turns the graphic 45 degrees clockwise, which reads as 360 - 45.
    EXPECT_THAT(EulerAngles(drag.steeringWheel->transform.LocalRotation()).z, FloatNear(315, 1e-3f));
    Up({900, 200});
    EXPECT_EQ(control->SteerToValue(), 0);
}

TEST_F(ControlsTest, KeyboardDrivesOnlyOnceSwitchedOnAgain) {
    auto& keyboard = root.Add<KeyboardController>();
    RunFrames(1);
    // The keyboard driver has switched itself off by now, so the key pressed next must not reach
    // the hub until the test enables it.
    ASSERT_FALSE(keyboard.IsEnabled());
    Input::Get().PushKey(Key::Up, true);
    RunFrames(1);
    EXPECT_FALSE(control->GetGas());

    keyboard.SetEnabled(true);
    Input::Get().PushKey(Key::Left, true);
    Input::Get().PushKey(Key::Space, true);
    RunFrames(2);  // the hub's easing ran before the driver in the first
    EXPECT_EQ(control->SteerToValue(), -1);
    EXPECT_EQ(Axes::Get("Jump"), 1);
    // Up is let go before Down is pressed, so the target of -1 comes from the brake key alone.
    Input::Get().PushKey(Key::Up, false);
    Input::Get().PushKey(Key::Down, true);
    RunFrames(1);
    EXPECT_EQ(control->GasToValue(), -1);
    Input::Get().PushKey(Key::Down, false);
    Input::Get().PushKey(Key::Space, false);
    RunFrames(2);
    EXPECT_EQ(control->GasToValue(), 0);
    EXPECT_EQ(Axes::Get("Jump"), 0);
}

class RigChoiceTest : public EngineTest {
protected:
    // Declared before the platform, which takes its path when constructed; members are destroyed
    // in reverse order, so the directory outlives the platform.
    TempDir data;
    Platform platform{PlatformOptions{.dataDir = data.Path(), .virtualClock = DateTime::Parse("2027-01-15T12:00:00")}};
};

TEST_F(RigChoiceTest, SettingShowsOneRigAndAnyOtherValueTheButtons) {
    SceneObject& controls = CreateObject("Mobile Controls");
    auto& manager = controls.Add<MobileControlManager>();
    manager.tiltControl = &controls.AddChild("Tilt");
    manager.steerControl = &controls.AddChild("Steering Wheel");
    manager.buttonControl = &controls.AddChild("Buttons");
    const std::pair<int, SceneObject*> cases[] = {
        {1, manager.tiltControl.Get()},
        {2, manager.steerControl.Get()},
        {7, manager.buttonControl.Get()},
        {0, manager.buttonControl.Get()},
    };
    for (const auto& [setting, shown] : cases) {
        SaveManager::SaveCarControlSetting(setting);
        // Saving alone is not what the test relies on: the manager is told to look at the setting
        // again through this event.
        EventManager::SettingsChanged();
        // Checks the hidden rigs as well as the shown one, so two rigs visible at once would fail.
        for (SceneObject* rig : controls.Children()) EXPECT_EQ(rig->IsActiveSelf(), rig == shown) << setting;
    }
    // Starts from the button rig left on by the last case, so there is something to hide.
    manager.HideAllRigs();
    for (SceneObject* rig : controls.Children()) EXPECT_FALSE(rig->IsActiveSelf());
}

/// The car's input script on a car that stands or rolls, with the pedals written straight into the axes.
class PedalTest : public EngineTest {
protected:
    PedalTest() {
        car = TestCar::Place();
        input = car->object.Add<VehicleStandardInput>();
        RunFrames(20);
    }

    void Press(float pedal, float speed) {
        // Set again before each frame, because physics would otherwise carry the speed of one case
        // into the next. A negative speed rolls the car backwards.
        car->cachedRigidbody()->velocity = car->transform.Forward() * speed;
        Axes::Set("Vertical", pedal);
        RunFrames(1);
    }

    Ref<VehicleController> car;
    Ref<VehicleStandardInput> input;
};

TEST_F(PedalTest, OnePedalBrakesThenReverses) {
    // Without the start the script gives no throttle, as the next test shows.
    EventManager::RaceStarted();
    struct Case {
        float pedal, speed, throttle, brake;
    };
    // Direction decides between driving and braking: gas at -2 m/s brakes, while at -0.05 m/s the
    // car counts as standing and the gas drives. A pedal of 0.1 either way at rest gives neither
    // throttle nor brake.
    const Case cases[] = {
        {-1, 0, -1, 0},                            // the brake pedal at rest reverses
        {-1, 5, 0, 1},                             // moving forwards it brakes
        {0.7f, -2, 0, 0.7f},                       // gas while rolling backwards brakes
        {0.7f, -0.05f, 0.7f, 0}, {0.1f, 0, 0, 0},  // too light a touch at rest
        {-0.1f, 0, 0, 0},
    };
    for (const Case& each : cases) {
        Press(each.pedal, each.speed);
        EXPECT_THAT(car->throttleInput, FloatNear(each.throttle, 1e-6f)) << each.pedal << " at " << each.speed;
        EXPECT_THAT(car->brakeInput, FloatNear(each.brake, 1e-6f)) << each.pedal << " at " << each.speed;
    }
}

TEST_F(PedalTest, WaitsForTheStartAndHoldsTheHandbrakeAfterGameOver) {
    // Neither 0 nor 1, so a script that wrote either of them before the start would be noticed.
    car->handbrakeInput = 0.5f;
    Axes::Set("Horizontal", 1);
    Press(1, 0);
    EXPECT_EQ(car->throttleInput, 0);
    EXPECT_EQ(car->handbrakeInput, 0.5f);  // untouched before the start when alone

    EventManager::RaceStarted();
    Press(1, 0);
    EXPECT_EQ(car->throttleInput, 1);
    EXPECT_EQ(car->steerInput, 1);
    EventManager::GameOver(true, RaceFinishDetail::TimeIsUp);
    // After the end of the race gas has no effect and the handbrake is pulled fully, yet the brake
    // pedal still works in the press that follows.
    Press(1, 10);
    EXPECT_EQ(car->throttleInput, 0);
    EXPECT_EQ(car->handbrakeInput, 1);
    Press(-1, 10);
    EXPECT_EQ(car->brakeInput, 1);
}

}  // namespace
}  // namespace polvera
