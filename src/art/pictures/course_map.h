#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace polvera::art {

/// A circuit seen from above, as a bold line with its start marked, on a clear square: x and z of the centre line.
SpritePtr CourseMapSprite(std::vector<Vec2> sketch);
/// The square tile that a course map lies on: the light of its world.
SpritePtr CourseTileSprite(Color sky, Color ground);

}  // namespace polvera::art
