#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace polvera {
inline namespace Torvane {

class VehicleController;

/// The car's simulated engine, beside its VehicleController: wheel rpm follows the speed, and an automatic gearbox
/// picks the gear from it. Being the car's listener of impacts, it is also what makes the car report them, and so raise
/// the crash event; the car has no impact clips yet, so impacts are silent.
class VehicleAudio : public Component {
public:
    struct Engine {
        float idleRpm = 600;
        float wheelsToEngineRatio = 16;
        int gears = 5;
        float gearDownRpm = 2500;
        float gearUpRpm = 5000;
    };

    Engine engine;

    /// -1 in reverse, 0 in neutral, 1 and up forward.
    int simulatedGear() const { return m_gear; }
    /// The engine's rpm as the gearbox sees it.
    float simulatedEngineRpm() const { return m_wheelsRpm * engine.wheelsToEngineRatio; }
    /// True in the frame that the gear changed.
    bool gearChange = false;

private:
    /// rpm a second.
    static constexpr float wheelsRpmChangeRateLimit_Acc = 120, wheelsRpmChangeRateLimit_Dec = 400;

    void OnCreate() override { wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void DoEngineAudio();
    void DoImpactAudio() {}

    Ref<VehicleController> m_vehicle;
    float wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
    float m_wheelsRpm = 0;
    int m_gear = 0;
    int m_lastGear = 0;
};

}  // namespace Torvane
}  // namespace polvera
