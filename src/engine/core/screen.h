#pragma once

#include "engine/core/math.h"

namespace polvera {

/// The display, in pixels. Screen positions have their origin at the bottom left, y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }

    /// Called by whatever shows the game.
    static void Resize(int width, int height);
};

}  // namespace polvera
