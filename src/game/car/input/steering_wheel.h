#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace polvera {

class GasAndSteerControl;

/// An on-screen wheel that the player turns round its centre, like a real one: the angle goes past half a turn.
class SteeringWheel : public Component {
public:
    Ref<Image> steeringWheel;
    /// Degrees either way.
    float maxAngle = 500;
    /// Degrees a frame, not a second, by which a released wheel returns to the centre.
    float wheelFreeSpeed = 10;
    /// Screen pixels: touches this close to the centre turn nothing.
    float centerDeadZoneRadius = 5;
    float defaultAlpha = 0.5f;
    float activeAlpha = 1.0f;
    /// False: a held wheel keeps its angle.
    bool Interactable = true;

    /// -1..1 in steps of 0.01.
    float GetInput() const;
    int GetAngle() const;
    bool isPressed() const { return isHold; }
    /// Degrees, positive turned clockwise.
    float WheelAngle() const { return wheelAngle; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    float AngleFromUp() const;
    void SetAlpha(float alpha);

    Ref<GasAndSteerControl> control;
    Ref<CanvasGroup> canvasGroup;
    float wheelAngle = 0;
    float wheelTempAngle = 0;
    float wheelNewAngle = 0;
    bool isHold = false;
    Vec2 wheelCenter{};
    Vec2 touchPos{};
};

/// A wheel that follows the finger sideways: the axis is the touch's distance from the centre, full at the image's
/// edge. It writes the axis itself while held and tells the control hub only when let go.
class DragSteeringWheel : public Component {
public:
    std::string horizontalAxisName = "Horizontal";
    /// The graphic that turns, up to 45 degrees either way.
    Ref<SceneObject> steeringWheel;

    float AxisValue() const { return axisValue; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    void Pair();

    Ref<GasAndSteerControl> control;
    Ref<DragSteeringWheel> m_PairedWith;
    Ref<Image> m_Image;
    /// Axis per screen pixel from the centre.
    float correctionFloat = 0;
    float axisValue = 0;
    Vec2 m_Center{};
    bool m_Dragging = false;
    int m_Id = -1;  // -2 once let go
};

}  // namespace polvera
