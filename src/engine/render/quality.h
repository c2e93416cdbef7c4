#pragma once

#include "engine/core/per_run.h"

namespace polvera {

/// What the 3D picture may cost. A change shows in the next frame.
struct Quality {
    static Quality& Current() {
        static PerRun<Quality> current;
        return *current;
    }

    /// The 3D picture's size as a share of the screen's, up to 1. The interface is always drawn at full size.
    float renderScale = 1;
    /// How many times textures with mip maps are halved.
    int textureLimit = 0;
    /// Samples a pixel; under 2 is off. A software renderer smooths the edges afterwards instead.
    int antiAliasing = 2;
    /// Multiplies a thing's height on the screen when its level of detail is chosen.
    float lodBias = 1;
    /// The most detailed level that is drawn: 1 skips level 0.
    int maximumLodLevel = 0;
};

}  // namespace polvera
