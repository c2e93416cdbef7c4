#include "scenes/register_scenes.h"

#include "engine/scene/scenes.h"

namespace polvera {

void RegisterScenes() {
    Scenes::Register(kSplashScene, {.build = [](SceneBuilder&) {}});
}

}  // namespace polvera
