/*
 * Builds a small scene with the gas control and the keyboard controller on one object, then checks
 * that pressing the up arrow gives full gas without any setting changed first.
 */
#include "game/car/input/gas_and_steer_control.h"
#include "game/car/input/touch_controls.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using KeyboardDrivingTest = FlowTest;

TEST_F(KeyboardDrivingTest, TheArrowsDriveFromTheFirstRace) {
    Scenes::Register("Keyboard Track", {.build = [](SceneBuilder& scene) {
                         SceneObject& controls = scene.Add("Mobile Controls");
                         controls.Add<GasAndSteerControl>();
                         controls.Add<KeyboardController>();
                     }});
    Scenes::Load("Keyboard Track");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Keyboard Track"; }));
    RunFrames(2);
    auto* keyboard = FindComponent<KeyboardController>();
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(keyboard->IsEnabled());
    Input::Get().PushKey(Key::Up, true);
    // The controller gets a frame to pass the pressed key on; the gas value is read after that.
    RunFrames(1);
    EXPECT_EQ(FindComponent<GasAndSteerControl>()->GasToValue(), 1);
}

}  // namespace
}  // namespace polvera
