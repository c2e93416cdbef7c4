#pragma once

#include "engine/scene/component.h"

namespace polvera {
inline namespace Torvane {

/// How the cameras look at a car, and from which angle its headlights show.
class VehicleViewConfig : public Component {
public:
    Ref<Transform> lookAtPoint;
    Ref<Transform> driverView;
    float viewDistance = 10;  ///< m
    float viewHeight = 3.5f;  ///< m
    float viewDamping = 3;
    float viewMinDistance = 3.8f;
    float viewMinHeight = 0;
    float forward = 3.5f;
    float up = 3.5f;
    /// Degrees between camera and car headings below which the headlight flares are hidden.
    float minAngleForHeadlight = 0;
};

}  // namespace Torvane
}  // namespace polvera
