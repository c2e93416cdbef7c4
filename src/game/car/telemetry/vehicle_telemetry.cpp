/*
 * Shows live figures for one car as overlay text and, if asked, as debug lines in the scene. A
 * car-loaded event supplies the target unless one is already set. OnFrame rebuilds the text from
 * the car's wheels, body, audio and damage, and OnLateFrame draws the stored string. The
 * acceleration timer and the gear log are driven from the text update, so they advance only while
 * the overlay is shown and the car has a VehicleAudio.
 */
#include "game/car/telemetry/vehicle_telemetry.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "game/car/audio/vehicle_audio.h"
#include "game/car/damage/vehicle_damage.h"
#include "game/car/vehicle/common_tools.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/debug.h"
#include "game/foundation/event_manager.h"

namespace polvera {
inline namespace Torvane {
namespace {

constexpr OverlayArea kTelemetryBox{8, 8, 545, 180};
constexpr OverlayArea kTelemetryLabel{16, 28, 400, 270};
/// m/s: standing, and 100 km/h reached.
constexpr float kStandingSpeed = 0.2f, kFastSpeed = 25;
const Color kSuspensionColor = Color::Hex(0x40C040), kOverloadColor = Color::Hex(0xFF4020);
const Color kForceColor = Color::Hex(0x4080FF), kSlipColor = Color::Hex(0xFFD020);

void AppendWheel(std::string& text, const WheelData& wd, VehicleTelemetry::DataMode mode, float& forceSum) {
    const WheelCollider* collider = wd.collider.Get();
    const std::string name = collider ? collider->object.name : std::string();
    // A colon marks a wheel that has positive motor torque at this moment; a wheel that is
    // coasting gets the cross.
    const bool driven = collider && collider->motorTorque > 0;
    text +=
        fmt::format("{:<10}{}{:5.0f} rpm  ", name, driven ? ":" : "×", wd.angularVelocity * VehicleController::WToRpm);
    // Contact values are printed only for a wheel on the ground. A wheel in the air gets a
    // placeholder and adds nothing to the force sum.
    if (!wd.grounded) {
        text += "C: 0.--  ";
    } else {
        text += fmt::format("C:{:5.2f}  ", wd.suspensionCompression);
        if (mode == VehicleTelemetry::DataMode::TireSlipAndForce) {
            text += fmt::format("F:{:5.0f}  ", wd.downforce);
            text += fmt::format("Sx:{:6.2f} Sy:{:6.2f} ", wd.tireSlip.x, wd.tireSlip.y);
            text += fmt::format("Fx:{:5.0f} Fy:{:5.0f}  ", wd.tireForce.x, wd.tireForce.y);
        } else {
            text += fmt::format("F:{:4.1f} %  ", wd.downforceRatio);
            text += fmt::format("Slip:{:4.1f}  ", wd.combinedTireSlip);
            if (const GroundMaterial* ground = wd.groundMaterial) {
                const std::string material = ground->physicMaterial ? ground->physicMaterial->name : std::string();
                text += fmt::format("Grip:{:4.1f} Drag:{:4.1f}  [{}]", ground->grip, ground->drag, material);
            } else {
                text += "no mat";
            }
        }
        forceSum += wd.hit.force;
    }
    text += "\n";
}

}  // namespace

void VehicleTelemetry::OnEnable() {
    // The style is a copy, so a change to font shows only after the component is enabled again,
    // and its size and colour are replaced here.
    m_style = font;
    m_style.size = 10;
    m_style.color = kWhite;
    Listen(EventManager::OnCarLoaded, &VehicleTelemetry::HandleCarLoaded);
}

void VehicleTelemetry::HandleCarLoaded(VehicleController& vehicle) {
    if (!target && TDebug::DebugModeOn()) target = &vehicle;
}

void VehicleTelemetry::OnFrame() {
    // The text is built before the key is read, so a new data mode first appears in the next
    // frame's text.
    if (target && show) UpdateTelemetryText();
    if (target && gizmos) DrawGizmos();
    if (Input::WentDown(toggleKey)) {
        if (Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift)) {
            dataMode = dataMode == DataMode::TireSlipAndForce ? DataMode::GroundMaterial : DataMode::TireSlipAndForce;
        } else {
            show = !show;
        }
    }
}

void VehicleTelemetry::OnLateFrame() {
    if (!target || !show) return;
    DevOverlay::Box(kTelemetryBox, "Telemetry");
    DevOverlay::Label(kTelemetryLabel, m_telemetryText, m_style);
}

void VehicleTelemetry::UpdateTelemetryText() {
    const VehicleController& vehicle = *target;
    const float speed = vehicle.speed();
    std::string text = fmt::format("V: {:5.1f} m/s  {:5.1f} km/h {:5.1f} mph  {:5.1f}º\n\n", speed, speed * 3.6f,
                                   speed * 2.237f, vehicle.speedAngle());
    float forceSum = 0;
    for (const WheelData& wd : vehicle.wheelData()) AppendWheel(text, wd, dataMode, forceSum);
    const float mass = vehicle.cachedRigidbody() ? vehicle.cachedRigidbody()->mass : 0;
    // Perceived mass is the wheels' total load divided by gravity: 11772 N at 9.81 m/s² is 1200
    // kg. The minus sign turns the downward gravity positive. On level ground at rest the figure
    // should come near the rigidbody's mass, while bumps and jumps move it away.
    text += fmt::format("\n     ΣF:{:6.0f}  Perceived mass:{:7.1f}\n                Rigidbody mass:{:7.1f}\n", forceSum,
                        forceSum / -kGravity.y, mass);
    const SceneObject& car = vehicle.object;
    const VehicleAudio* audio = car.Find<VehicleAudio>();
    if (audio) {
        text +=
            fmt::format("\nAudio gear/rpm:{:2.0f} {:5.0f}", float(audio->simulatedGear()), audio->simulatedEngineRpm());
    }
    if (const VehicleDamage* damage = car.Find<VehicleDamage>()) {
        text += fmt::format("\nDamage mesh/collider/node:{:5.2f} {:4.2f} {:4.2f}  {}", damage->meshDamage(),
                            damage->colliderDamage(), damage->nodeDamage(), damage->isRepairing() ? "REPAIRING" : "");
    }
    if (!vehicle.debugText.empty()) text += "\n\n" + vehicle.debugText;
    m_telemetryText = std::move(text);
    if (audio) TimeAcceleration(audio->simulatedGear(), audio->simulatedEngineRpm());
}

void VehicleTelemetry::TimeAcceleration(int gear, float engineRpm) {
    const float speed = target->speed();
    isCarZeroSpeed = speed < kStandingSpeed;
    isCar100Km = speed > kFastSpeed;
    // The timer is held at 0 while the car stands and then grows by each frame's time, also after
    // the fast speed is passed.
    timeFrom_0_to_100 = isCarZeroSpeed ? 0 : timeFrom_0_to_100 + Time::Delta();
    // messageShown lets each message out once per visit to a speed range. Standing logs "Ready"
    // and sets it, the range between the two speeds clears it, and passing the fast speed logs the
    // time and sets it again. Without the clearing branch the time would never be logged after
    // "Ready".
    if (isCarZeroSpeed && !messageShown) {
        Log::Info("Ready to calculate 0-100km!!!");
        messageShown = true;
    } else if (isCar100Km && !messageShown) {
        Log::Info("0-100km in {} seconds!!!", timeFrom_0_to_100);
        messageShown = true;
    } else if (!isCarZeroSpeed && !isCar100Km && messageShown) {
        messageShown = false;
    }
    if (gear != gearPrev) {
        Log::Info("Gear: {} ---- RPM {}", gear, engineRpm);
        gearPrev = gear;
    }
}

void VehicleTelemetry::DrawGizmos() const {
    const VehicleController& vehicle = *target;
    if (const RigidBody* body = vehicle.cachedRigidbody().Get()) {
        CommonTools::DrawCrossMark(body->WorldCenterOfMass(), vehicle.transform.Rotation(), kWhite, 0.2f);
    }
    for (const WheelData& wd : vehicle.wheelData()) {
        if (!wd.collider) continue;
        const Transform& wheel = wd.collider->transform;
        const Vec3 at = gizmosAtPhysicsPos ? wd.origin : wheel.Position();
        const Vec3 up = wheel.Up();
        const float travel = wd.collider->suspensionDistance;
        const Color suspension = wd.suspensionCompression > 0.99f ? kOverloadColor : kSuspensionColor;
        // The line shows the travel that is left: 0.2 m at a compression of 0.25 gives 0.15 m. It
        // comes before the grounded test, so wheels in the air have it too.
        DebugLines::Add(at, at - up * (travel * (1 - wd.suspensionCompression)), suspension);
        if (!wd.grounded) continue;
        const Vec3 contact = wd.hit.point;
        // Load is drawn linearly, 1 m for 10000 N.
        DebugLines::Add(contact, contact + up * (wd.hit.force / 10000), suspension);
        const Vec3 force = wd.hit.sidewaysDirection * wd.tireForce.x + wd.hit.forwardDirection * wd.tireForce.y;
        const Vec3 slip = wd.hit.sidewaysDirection * wd.tireSlip.x + wd.hit.forwardDirection * wd.tireSlip.y;
        // The logarithm keeps large forces readable while small ones stay visible: 3000 N becomes
        // ln(3 + 1), about 1.39 m. Slip gets the same curve without the division.
        DebugLines::Add(contact, contact + CommonTools::Lin2Log(force / 1000.0f), kForceColor);
        DebugLines::Add(contact, contact + CommonTools::Lin2Log(slip), kSlipColor);
        CommonTools::DrawCrossMark(contact, wheel.Rotation(), kSuspensionColor, 0.1f);
    }
}

}  // namespace Torvane
}  // namespace polvera
