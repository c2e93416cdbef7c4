/*
 * Counts the cones that are active at Init and takes one off for each hit, stopping at 0.
 */
#include "game/race/props/cone_manager.h"

#include "engine/scene/scene_object.h"

namespace polvera {

void ConeManager::Init() {
    totalConeCount = coneCount = int(std::ranges::count_if(object.Children(), &SceneObject::IsActiveSelf));
}

bool ConeManager::ConeSmashed(Collider&) {
    coneCount = std::max(coneCount - 1, 0);
    return coneCount == 0;
}

}  // namespace polvera
