/*
 * Builds the touch controls of a race: one holder with three alternative rigs, which differ in how
 * the car is steered and have the same pedals under the right thumb. A pad carries a signed value
 * for a named axis, so opposing pads such as gas and brake share an axis and differ by sign. Each
 * rig's builder hands its root to the manager on the holder, and once all three are in place the
 * manager is told to hide them.
 */
#include "scenes/race/controls.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "game/car/input/gas_and_steer_control.h"
#include "game/car/input/steering_wheel.h"
#include "game/car/input/touch_controls.h"
#include "scenes/kit/kit.h"

namespace polvera {

namespace {

using namespace kit;

// Reference units of a 1920 by 1080 layout: thumb-sized pads along the bottom corners, clear of the screen's edge.
constexpr float kEdge = 48;
constexpr float kPad = 210;
constexpr float kGap = 28;
constexpr Vec2 kGasSize{kPad, 300};
constexpr Vec2 kPadSize{kPad, kPad};
constexpr Vec2 kHandbrakeSize{170, 150};
constexpr float kWheelSize = 400;

/// A translucent pad that shows its press, for one axis of the driving controls.
SceneObject& AddPad(SceneObject& rig, std::string name, const Placement& place, std::string_view icon, Color ink,
                    std::string axis, float value) {
    Plate& pad = AddPlate(rig, std::move(name), place, Look::Glass, kWhite.WithAlpha(0.72f));
    pad.blocksPointer = true;  // a plate is an ornament unless it is told to take the thumb
    pad.object.Add<Control>().pressShade = 0.3f;
    auto& button = pad.object.Add<AxisTouchButton>();
    button.axisName = std::move(axis);
    button.axisValue = value;
    // The shorter side sets the icon's size, so that it fits a pad that is not square: 210 by 300
    // gives 115.5, and 170 by 150 gives 82.5.
    const float iconSize = std::min(place.sizeDelta.x, place.sizeDelta.y) * 0.55f;
    AddIcon(pad.object, "Icon", Center(Vec2(iconSize)), icon, ink);
    return pad.object;
}

/// Gas, brake and handbrake under the right thumb: every rig has them.
void AddPedals(SceneObject& rig) {
    AddPad(rig, "Gas", BottomRight(kGasSize, {kEdge, kEdge}), "arrow-up-bold", Colors().accent, "Vertical", 1);
    AddPad(rig, "Brake", BottomRight(kPadSize, {kEdge + kPad + kGap, kEdge}), "arrow-down-bold", Colors().text,
           "Vertical", -1);
    // Centred over the brake, which starts 48 + 210 + 28 = 286 from the right edge. The handbrake
    // is 40 narrower, so it starts 20 further in, at 306. Its bottom at 286 leaves the usual gap
    // of 28 above the brake's top at 258.
    AddPad(rig, "Handbrake",
           BottomRight(kHandbrakeSize, {kEdge + kPad + kGap + (kPad - kHandbrakeSize.x) / 2, kEdge + kPad + kGap}),
           "parking", Colors().warning, "Jump", 1);
}

void AddButtonsRig(SceneObject& controls, MobileControlManager& manager) {
    SceneObject& rig = AddBox(controls, "Buttons");
    AddPad(rig, "Left", BottomLeft(kPadSize, {kEdge, kEdge}), "arrow-left-bold", Colors().text, "Horizontal", -1);
    AddPad(rig, "Right", BottomLeft(kPadSize, {kEdge + kPad + kGap, kEdge}), "arrow-right-bold", Colors().text,
           "Horizontal", 1);
    AddPedals(rig);
    manager.buttonControl = &rig;
}

void AddSteeringWheelRig(SceneObject& controls, MobileControlManager& manager) {
    SceneObject& rig = AddBox(controls, "Steering Wheel");
    SceneObject& area = AddTouchArea(rig, "Wheel Area", BottomLeft(Vec2(kWheelSize), {kEdge, kEdge}));
    Image& rim = AddIcon(area, "Wheel", Fill(), "steering", Colors().text);
    rim.object.Add<CanvasGroup>();
    // The component sits on the area that takes the thumb and points to the rim, a separate
    // picture that fills that area.
    area.Add<SteeringWheel>().steeringWheel = &rim;
    AddPedals(rig);
    manager.steerControl = &rig;
}

void AddTiltRig(SceneObject& controls, MobileControlManager& manager) {
    SceneObject& rig = AddBox(controls, "Tilt");
    // Steering belongs to the rig itself here, as no pad does it: the left corner holds just a
    // hint.
    rig.Add<TiltSteering>();
    AddIcon(rig, "Tilt Hint", BottomLeft({120, 120}, {kEdge + 40, kEdge + 40}), "screen-rotation",
            Colors().mutedText.WithAlpha(0.6f));
    AddPedals(rig);
    manager.tiltControl = &rig;
}

}  // namespace

SceneObject& AddRaceControls(SceneObject& canvas2D) {
    SceneObject& controls = AddBox(canvas2D, "Mobile Controls");
    controls.Add<GasAndSteerControl>();
    auto& manager = controls.Add<MobileControlManager>();
    controls.Add<KeyboardController>();
    AddButtonsRig(controls, manager);
    AddSteeringWheelRig(controls, manager);
    AddTiltRig(controls, manager);
    // Comes last, because the builders above first have to set the manager's rig pointers.
    manager.HideAllRigs();
    return controls;
}

}  // namespace polvera
