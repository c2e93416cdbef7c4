#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class LoadingPanel;

/// Covers the whole screen, above everything, and takes every touch.
LoadingPanel& AddLoadingPanel(SceneObject& parent);

}  // namespace polvera
