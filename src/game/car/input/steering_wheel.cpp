/*
 * Offers two on-screen steering controls. SteeringWheel adds up the finger's turns round the
 * centre in wheelAngle and passes the result to GasAndSteerControl, which eases the axis.
 * DragSteeringWheel maps the finger's sideways distance straight onto the axis, and uses the
 * control just to bring the steering back after release.
 */
#include "game/car/input/steering_wheel.h"

#include <cmath>

#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"
#include "game/car/input/gas_and_steer_control.h"

namespace polvera {

namespace {

constexpr float kDragWheelTurn = 45;  // degrees at full deflection

Ref<GasAndSteerControl> FindControl(SceneObject& object) {
    return object.Root().FindInChildren<GasAndSteerControl>(Inactive::Include);
}

}  // namespace

float SteeringWheel::GetInput() const {
    // With a maxAngle of 500, an angle of 123 is 24.6 percent, which rounds to 0.25.
    return std::nearbyint(wheelAngle / maxAngle * 100) / 100;
}

int SteeringWheel::GetAngle() const {
    return int(std::floor(wheelAngle));
}

void SteeringWheel::OnCreate() {
    control = FindControl(object);
}

void SteeringWheel::OnFirstFrame() {
    canvasGroup = steeringWheel->object.Find<CanvasGroup>();
    wheelCenter = steeringWheel->rect.WorldRect().Center();
    SetAlpha(defaultAlpha);
}

void SteeringWheel::OnPointerDown(const PointerEvent& pointer) {
    isHold = true;
    touchPos = pointer.position;
    // Turning is measured from where the finger lands, so the wheel does not jump to it.
    wheelTempAngle = AngleFromUp();
}

void SteeringWheel::OnDrag(const PointerEvent& pointer) {
    touchPos = pointer.position;
}

void SteeringWheel::OnPointerUp(const PointerEvent&) {
    isHold = false;
}

float SteeringWheel::AngleFromUp() const {
    return Angle(Vec2(0, 1), touchPos - wheelCenter);
}

void SteeringWheel::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void SteeringWheel::OnFrame() {
    if (isHold && Interactable) {
        wheelCenter = steeringWheel->rect.WorldRect().Center();
        SetAlpha(activeAlpha);
        wheelNewAngle = AngleFromUp();
        if (Distance(touchPos, wheelCenter) > centerDeadZoneRadius) {
            const float delta = wheelNewAngle - wheelTempAngle;
            // The angle from straight up grows clockwise on the right half and shrinks on the
            // left, hence the sign. Going from 80 to 90 on the right adds 10, and so does going
            // from 90 to 80 on the left. Adding differences lets the wheel pass half a turn.
            wheelAngle += touchPos.x > wheelCenter.x ? delta : -delta;
            wheelAngle = Clamp(wheelAngle, -maxAngle, maxAngle);
        }
        // This is updated inside the dead zone too, so a finger leaving it causes no jump.
        wheelTempAngle = wheelNewAngle;
    } else if (!isHold) {
        SetAlpha(defaultAlpha);
        if (!Approximately(wheelAngle, 0)) {
            // A full step from 4 degrees would overshoot to -6, so the last bit snaps to 0. The
            // next frame passes that 0 on and draws it.
            if (wheelFreeSpeed > std::abs(wheelAngle)) {
                wheelAngle = 0;
                return;
            }
            wheelAngle -= Sign(wheelAngle) * wheelFreeSpeed;
        }
    }
    if (control) control->Steer(GetInput());
    steeringWheel->transform.SetLocalRotation(Euler(0, 0, -wheelAngle));
}

void DragSteeringWheel::OnCreate() {
    control = FindControl(object);
}

void DragSteeringWheel::OnEnable() {
    Axes::Register(horizontalAxisName);
    Pair();
}

void DragSteeringWheel::OnDisable() {
    Axes::Remove(horizontalAxisName);
}

void DragSteeringWheel::Pair() {
    if (m_PairedWith) return;
    for (DragSteeringWheel* other : object.Root().FindAllInChildren<DragSteeringWheel>()) {
        if (other != this && other->horizontalAxisName == horizontalAxisName) m_PairedWith = other;
    }
}

void DragSteeringWheel::OnFirstFrame() {
    m_Image = object.Find<Image>();
    if (!m_Image) return;
    const Rect area = m_Image->rect.WorldRect();
    // Centre and scale are taken once. An image 200 pixels wide gives 0.01 per pixel, so a touch
    // 50 pixels to the right steers 0.5.
    m_Center = area.Center();
    // The image's edge is full deflection, whatever the screen's shape.
    correctionFloat = area.Width() > 0 ? 2 / area.Width() : 0;
}

void DragSteeringWheel::OnPointerDown(const PointerEvent& pointer) {
    m_Dragging = true;
    // Following the finger by its id keeps other touches on the screen from steering.
    m_Id = pointer.id;
    Pair();
}

void DragSteeringWheel::OnPointerUp(const PointerEvent&) {
    m_Dragging = false;
    m_Id = -2;
    if (control) control->Steer(0);
}

void DragSteeringWheel::OnFrame() {
    if (!m_Dragging || m_Id == -2) return;
    const Touch* touch = Input::FindTouch(m_Id);
    // Without a matching touch, the axis keeps its last value until the release.
    if (!touch) return;
    axisValue = Clamp(correctionFloat * (touch->position.x - m_Center.x), -1, 1);
    Axes::Set(horizontalAxisName, axisValue);
    if (steeringWheel) steeringWheel->transform.SetLocalRotation(Euler(0, 0, axisValue * -kDragWheelTurn));
}

}  // namespace polvera
