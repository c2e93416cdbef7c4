#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "engine/ui/dev_overlay.h"

namespace polvera {
inline namespace Torvane {

class VehicleController;

/// A developer overlay of the car's speed, each wheel's suspension and tyre, its load, gear and damage, with debug
/// lines in the scene. It takes the first car loaded while the game runs in debug mode. Y shows and hides it, and
/// Shift+Y switches what the wheel lines tell.
class VehicleTelemetry : public Component {
public:
    enum class DataMode { TireSlipAndForce, GroundMaterial };

    Ref<VehicleController> target;
    DataMode dataMode = DataMode::TireSlipAndForce;
    OverlayFont font{.fixedPitch = true};
    Key toggleKey = Key::Y;
    bool show = true;
    bool gizmos = false;
    /// Draws the wheels' lines where the physics has them, rather than at their objects.
    bool gizmosAtPhysicsPos = false;

    const std::string& Text() const { return m_telemetryText; }
    /// s from standing to 100 km/h, counted while the car moves.
    float TimeFrom0To100() const { return timeFrom_0_to_100; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void HandleCarLoaded(VehicleController& vehicle);
    void UpdateTelemetryText();
    void TimeAcceleration(int gear, float engineRpm);
    void DrawGizmos() const;

    std::string m_telemetryText;
    OverlayFont m_style;
    int gearPrev = 0;
    bool isCarZeroSpeed = false;
    bool isCar100Km = false;
    bool messageShown = false;
    float timeFrom_0_to_100 = 0;
};

}  // namespace Torvane
}  // namespace polvera
