#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace polvera {

class GasAndSteerControl;

/// A pedal, steering button or handbrake button. It tells the control hub, whose easing writes the axis.
class AxisTouchButton : public Component {
public:
    /// "Horizontal", "Vertical" or "Jump".
    std::string axisName;
    /// -1 for the brake pedal and the left button.
    float axisValue = 1;

    /// As if the finger had been lifted: the axis goes back to rest.
    void Release() { Send(0); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    void Pair();
    void Send(float value);

    Ref<GasAndSteerControl> control;
    Ref<AxisTouchButton> m_PairedWith;
};

/// Shows the one of the three control rigs that the settings choose.
class MobileControlManager : public Component {
public:
    /// "CarControlType" 1.
    Ref<SceneObject> tiltControl;
    /// 2.
    Ref<SceneObject> steerControl;
    /// Any other value.
    Ref<SceneObject> buttonControl;

    void SetSelectedMobileRig();
    void HideAllRigs();

private:
    void OnEnable() override;
};

/// The tilt rig's steering: the tilt sensor, as the scene configures it, in place of steering buttons.
class TiltSteering : public Component {
public:
    /// Steering per unit of tilt; full lock is reached before the phone is fully on its side.
    float sensitivity = 2;
    /// Tilt that steers nothing, so that a phone held nearly level runs straight.
    float deadZone = 0.04f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<GasAndSteerControl> control;
};

/// The arrows and Space. It switches itself off on its first frame, and acts only when switched on again.
class KeyboardController : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<GasAndSteerControl> control;
};

}  // namespace polvera
