#pragma once

#include <string>
#include <vector>

#include "engine/render/flare.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace polvera {
inline namespace Torvane {

class VehicleViewConfig;

/// Lights the brake lights when the driver brakes, and on night tracks shows the headlight flares only while the
/// camera looks at the car's front. Tolerates a car without lights.
class VehicleVisuals : public Component {
public:
    MaterialPtr brakeLight;
    std::string intensity = "_Intensity";
    bool brakesOn = false;
    std::vector<Ref<Flare>> brakeLightsFlares;
    float defaultBrakeLightsValue = 0;
    std::vector<Ref<Flare>> headLightsFlare;
    Ref<Transform> m_camera;
    float absAngleDifference = 0;  ///< degrees between the camera's and the car's headings
    int numberOfFlares = 0;
    Ref<VehicleViewConfig> vehicleViewConfig;
    float minAngleDifferefence = 0;
    float constant_a = 0.06f;
    float constant_b = 0.1f;
    bool isHeadLightActive = false;
    float tempBrake = 0;

    void InitializeHeadLights();
    void InitializeRearLight();
    void BrakesOn(float brakeValue);
    void HeadLightsActive();
};

}  // namespace Torvane
}  // namespace polvera
