#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace polvera {

/// The wheels in the order the game lists them: front left, front right, rear left, rear right. Each has a collider
/// "Wheel Colliders/NAME", a spinning "Wheels/Wheel NAME" with its levels of detail, and beside it a steering
/// "Wheels/Caliper NAME" whose child "Caliper" holds the brake caliper.
inline constexpr const char* kCarWheelNames[] = {"FL", "FR", "RL", "RR"};

/// The layer of a car's triggers, which feel checkpoints, props and edge zones but need not meet the ground or walls.
inline constexpr int kCarTriggerLayer = 12;

/// The car whose design is "assets/cars/NAME.json", or null when there is none. Served as "Cars/NAME".
std::shared_ptr<ObjectTemplate> MakeCarTemplate(std::string_view name);

/// Lets the resource store serve every car under "Cars/".
void RegisterCarTemplates();

}  // namespace polvera
