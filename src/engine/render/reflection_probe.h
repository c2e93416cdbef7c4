#pragma once

#include <memory>

#include "engine/render/render_target.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Gives reflections to the renderers that are anchored to it. Until its cube is complete they mirror the sky.
class ReflectionProbe : public Component {
public:
    std::shared_ptr<CubeTarget> texture;
};

}  // namespace polvera
