#include "game/race/props/cone_manager.h"

#include "engine/physics/collider.h"

namespace polvera {

void ConeManager::Init() {
    ConeColliderAndAnimatorDict.clear();
    for (SceneObject* cone : object.Children()) {
        if (!cone->IsActiveSelf()) continue;
        Collider* collider = cone->FindInChildren<Collider>();
        if (!collider) continue;
        Animator* animator = cone->FindInChildren<Animator>(Inactive::Include);
        AudioSource* sound = cone->FindInChildren<AudioSource>(Inactive::Include);
        ConeColliderAndAnimatorDict.emplace(collider,
                                            ConeComponents(animator ? Ref<Animator>(*animator) : Ref<Animator>(),
                                                           sound ? Ref<AudioSource>(*sound) : Ref<AudioSource>()));
    }
    totalConeCount = coneCount = int(ConeColliderAndAnimatorDict.size());
    SceneObject* panel = FindObject("Canvas 2D/Main Panel/UI Interface/Cone Count");
    if (!panel) return;
    if (SceneObject* total = panel->FindChild("Total Count Text"))
        if (Label* label = total->Find<Label>()) label->text = "/" + std::to_string(totalConeCount);
    if (SceneObject* count = panel->FindChild("Count Text")) {
        if (Label* label = count->Find<Label>()) {
            coneCountText = *label;
            label->text = std::to_string(coneCount);
        }
    }
}

bool ConeManager::ConeSmashed(Collider& collider) {
    const auto found = ConeColliderAndAnimatorDict.find(&collider);
    if (found == ConeColliderAndAnimatorDict.end() || !collider.IsEnabled()) return false;
    const ConeComponents& cone = found->second;
    if (cone.Animator) {
        cone.Animator->SetEnabled(true);
        cone.Animator->SetTrigger("Collide");
    }
    if (cone.AudioSource) cone.AudioSource->Play();
    collider.SetEnabled(false);
    --coneCount;
    if (coneCountText) coneCountText->text = std::to_string(coneCount);
    return coneCount == 0;
}

}  // namespace polvera
