#include "scenes/register_scenes.h"

#include "engine/scene/scenes.h"
#include "scenes/showcase/showcase.h"

namespace polvera {

void RegisterScenes() {
    Scenes::Register(kSplashScene, {.build = [](SceneBuilder&) {}});
    Scenes::Register(kShowcaseScene, {.build = BuildShowcase});
}

}  // namespace polvera
