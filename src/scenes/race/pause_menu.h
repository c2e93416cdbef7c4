#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The race's own buttons and its pause menu, on the race canvas, which gets the in-race state machine: "Race
/// Buttons" (with `InGameButtons`, and the "Pause Button" and "Camera Button" near the top corners) and "Pause Panel"
/// (with `PauseButtons`, the career challenges and the "Warning Panel" that asks before a career race is left).
void AddPauseMenu(SceneObject& canvas2D);

}  // namespace polvera
