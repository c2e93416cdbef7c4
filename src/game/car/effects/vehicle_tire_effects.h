#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class TireMarksRenderer;
class TireParticleEmitter;

inline namespace Torvane {

class VehicleController;
struct WheelData;

/// On the car: lays skid marks and tyre smoke from the sliding rear wheels, through the renderer and emitter that the
/// ground under each wheel names. Smoke thickens the longer a tyre slides.
class VehicleTireEffects : public Component {
public:
    bool isSkidmarksEnabled = true;
    /// m: the width of a mark and the spread of the smoke.
    float tireWidth = 0.2f;
    /// m/s of combined slip where the effects begin, and where they are full.
    float minSlip = 1;
    float maxSlip = 5;
    /// Scales the darkness of marks.
    float intensity = 1;
    /// Seconds between the marks of one wheel.
    float updateInterval = 0.02f;
    /// Seconds of accumulated slip where the smoke begins to thicken, where it is thickest, and where it stops
    /// counting.
    float minIntensityTime = 0.5f;
    float maxIntensityTime = 6;
    float limitIntensityTime = 10;
    /// The third wheel on; false leaves every wheel without effects.
    bool tireEffectsOnlyFromRearWheel = true;

    struct TireFxData {
        Ref<TireMarksRenderer> lastRenderer;
        int lastMarksIndex = -1;
        float marksDelta = 0;
        Ref<TireParticleEmitter> lastEmitter;
        float lastParticleTime = -1;
        float slipTime = 0;  ///< s
    };
    /// One for each wheel, but only the rear ones are filled.
    const std::vector<TireFxData>& FxData() const { return m_fxData; }

private:
    void OnEnable() override;
    void OnFrame() override;

    void UpdateTireMarks(const WheelData& wheel, TireFxData& fx);
    void UpdateTireParticles(const WheelData& wheel, TireFxData& fx);
    void DecaySlip(TireFxData& fx) const;

    Ref<VehicleController> m_vehicle;
    std::vector<TireFxData> m_fxData;
    Random random{0x7e5d};
};

}  // namespace Torvane
}  // namespace polvera
