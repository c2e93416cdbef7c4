#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace polvera::playtest {

/// The active object with this path, or else the one whose path ends with these whole names. Null when there is none;
/// a Failure when the ending fits several.
SceneObject* FindTarget(std::string_view target);

}  // namespace polvera::playtest
