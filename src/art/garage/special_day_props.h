#pragma once

#include "engine/render/mesh.h"

// Decorations that dress the garage for a holiday, coloured at the vertices with their light baked in, for an unlit
// material. Each is laid out in the home view's own frame: the car stands at the origin, the camera looks along +z
// from 8 m before it, +x is the right of the picture and the room's ceiling is 4.7 m up.
namespace polvera::art {

/// Jack-o'-lanterns that grin at the camera, candles, and orange and purple bunting.
Mesh HalloweenDecoration();
/// A tree hung with baubles under a gold star, presents beneath it, and red, white and green bunting.
Mesh ChristmasDecoration();
/// Shamrocks, a pot of gold, and green and gold bunting.
Mesh StPatricsDecoration();
/// Black and gold balloons, shopping bags with big tags, and black and gold bunting.
Mesh BlackFridayDecoration();
/// Rows of red lanterns with gold caps and tassels, strings of firecrackers, and red and gold bunting.
Mesh LunarNewYearDecoration();

}  // namespace polvera::art
