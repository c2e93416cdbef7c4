#pragma once

#include <array>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace polvera {

/// Turns the wheels and calipers of the rival's copy of a car from its velocity alone, since a copy has no wheel
/// physics of its own. It works only on such a copy, in an online race.
class MultiplayerWheelRotation : public Component {
public:
    struct RivalWheels {
        Ref<Transform> caliperTransform;
        Ref<Transform> wheelTransform;
        float camberAngleZ = 0;  ///< degrees
    };

    /// Takes the wheels' parts from the car's controller.
    void Init();
    void SetCamberAngle(int i, float camberAngle);

    bool IsInitialized() const { return initialized; }
    const RivalWheels& Wheel(int i) const { return rivalWheels.at(std::size_t(i)); }

    int rotationMultiplier = 2;
    int steerMultiplier = 20;
    float maxSteerAngle = 40, minSteerAngle = -40;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<RigidBody> rb;
    Vec3 moveDirection;
    /// Squared speed, negative when moving backward.
    float speed = 0, oldSpeed = 0;
    float steerAngle = 0;  ///< degrees
    bool initialized = false;
    std::array<RivalWheels, 4> rivalWheels;
};

}  // namespace polvera
