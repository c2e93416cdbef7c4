#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The "Sounds/" folder, the mixers and the table of worlds.
void RegisterAudioResources();

/// The AudioManager, with a child for each of its sounds.
void BuildAudioManager(SceneObject& root);

}  // namespace polvera
