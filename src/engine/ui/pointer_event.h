#pragma once

#include "engine/core/math.h"

namespace polvera {

/// What a finger or the mouse has done. Positions are screen pixels, which is the world space of a screen canvas.
struct PointerEvent {
    /// As in Input::Touches.
    int id = 0;
    Vec2 position;
    /// Since the last drag call, which comes at most once a frame, or else since the press.
    Vec2 delta;
    /// Wheel notches, positive away from the player.
    float scroll = 0;
    /// The finger was taken away rather than lifted.
    bool isCancelled = false;
};

}  // namespace polvera
