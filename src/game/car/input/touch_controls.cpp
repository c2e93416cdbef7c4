/*
 * Turns touch pads, phone tilt and keys into Steer, Gas and HandBrake calls on a
 * GasAndSteerControl. A touch button sends its value when pressed and 0 when released, tilt steers
 * afresh every frame, and the keyboard speaks only when a key changes state. MobileControlManager
 * decides which rig is active, at enable and again whenever the settings change.
 */
#include "game/car/input/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "game/car/input/gas_and_steer_control.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"

namespace polvera {

void AxisTouchButton::OnCreate() {
    control = object.Root().FindInChildren<GasAndSteerControl>(Inactive::Include);
}

void AxisTouchButton::OnEnable() {
    Axes::Register(axisName);
    Pair();
}

void AxisTouchButton::OnDisable() {
    Axes::Remove(axisName);
}

void AxisTouchButton::Pair() {
    if (m_PairedWith) return;
    for (AxisTouchButton* other : object.Root().FindAllInChildren<AxisTouchButton>()) {
        // The search from the root can return this button too, hence the first test. With several
        // partners on one axis, the last one found is kept.
        if (other != this && other->axisName == axisName) m_PairedWith = other;
    }
}

void AxisTouchButton::OnPointerDown(const PointerEvent&) {
    // A pad that is out of use, as while the tutorial lets the car coast, drives nothing.
    if (const auto* pad = object.Find<Control>(); pad && !pad->IsInteractable()) return;
    // A partner that could not be found at enable time is looked for again here; once there is
    // one, Pair returns at once.
    Pair();
    Send(axisValue);
}

void AxisTouchButton::OnPointerUp(const PointerEvent&) {
    // Unlike the press, the release is sent even if the pad has since gone out of use, so an input
    // begun before that still ends.
    Send(0);
}

void AxisTouchButton::Send(float value) {
    if (!control) return;
    if (axisName == "Horizontal") {
        control->Steer(value);
    } else if (axisName == "Vertical") {
        control->Gas(value);
    } else if (axisName == "Jump") {
        control->HandBrake(value);
    }
}

void MobileControlManager::OnEnable() {
    Listen(EventManager::OnSettingsChanged, &MobileControlManager::SetSelectedMobileRig);
    // The event reports only later changes, so the present setting is applied by hand.
    SetSelectedMobileRig();
}

void MobileControlManager::SetSelectedMobileRig() {
    HideAllRigs();
    const int setting = SaveManager::GetCarControlSetting();
    const Ref<SceneObject>& shown = setting == 1 ? tiltControl : setting == 2 ? steerControl : buttonControl;
    if (shown) shown->SetActive(true);
}

void MobileControlManager::HideAllRigs() {
    for (const Ref<SceneObject>& rig : {tiltControl, steerControl, buttonControl}) {
        if (rig) rig->SetActive(false);
    }
}

void TiltSteering::OnCreate() {
    control = object.Root().FindInChildren<GasAndSteerControl>(Inactive::Include);
}

void TiltSteering::OnFrame() {
    const float tilt = Input::Tilt();
    const float beyond = std::max(0.0f, std::abs(tilt) - deadZone);
    // Taking the dead zone off before scaling makes steering grow from 0 at its edge instead of
    // jumping. With the default values a tilt of 0.29 leaves 0.25 and steers 0.5; -0.54 gives full
    // left, -1.
    if (control) control->Steer(Clamp(Sign(tilt) * beyond * sensitivity, -1, 1));
}

void TiltSteering::OnDisable() {
    // No more frames come once the rig is hidden, so the last tilt sent has to be cancelled here.
    if (control) control->Steer(0);
}

void KeyboardController::OnCreate() {
    control = object.Find<GasAndSteerControl>();
}

void KeyboardController::OnFirstFrame() {
    SetEnabled(false);
}

void KeyboardController::OnFrame() {
    if (!control) return;
    // A held key sends nothing more after its first frame. If both arrows go down in the same
    // frame, Up wins.
    if (Input::WentDown(Key::Up)) {
        control->Gas(1);
    } else if (Input::WentDown(Key::Down)) {
        control->Gas(-1);
    } else if (Input::WentUp(Key::Up) || Input::WentUp(Key::Down)) {
        control->Gas(0);
    }
    if (Input::WentDown(Key::Left)) {
        control->Steer(-1);
    } else if (Input::WentDown(Key::Right)) {
        control->Steer(1);
    } else if (Input::WentUp(Key::Left) || Input::WentUp(Key::Right)) {
        control->Steer(0);
    }
    if (Input::WentDown(Key::Space)) {
        control->HandBrake(1);
    } else if (Input::WentUp(Key::Space)) {
        control->HandBrake(0);
    }
}

}  // namespace polvera
