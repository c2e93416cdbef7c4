#include "game/race/rules/check_points.h"

#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void CheckPointList::OnCreate() {
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) checkPointArray.emplace_back(child->transform);
    }
}

void CheckPointList::DisableAllCheckPoints() {
    for (const Ref<Transform>& checkPoint : checkPointArray) {
        if (checkPoint) checkPoint->object.SetActive(false);
    }
}

void CarCheckPointController::OnEnable() {
    const GameManager* game = GameManager::Instance.Get();
    if (game && (game->isMultiplayer || game->isTutorialOn)) isCinematicFinished = true;
    Listen(EventManager::OnCinematicFinished, [this] { isCinematicFinished = true; });
    Listen(EventManager::OnGameOver, [this](bool, RaceFinishDetail) {
        isRaceFinished = true;
        SetEnabled(false);
    });
}

void CarCheckPointController::OnTriggerEnter(Collider& other) {
    if (isRaceFinished || !isCinematicFinished) return;
    if (other.object.tag != "CheckPoint") return;
    previousCheckPointIndex = currentCheckPointIndex;
    currentCheckPointIndex = other.object.SiblingIndex();
}

int CarCheckPointController::CurrentCheckPointIndex() const {
    const SceneObject* checkPoints = FindObject("CheckPoints");
    const int last = checkPoints ? checkPoints->ChildCount() - 1 : -1;
    return currentCheckPointIndex == last ? 0 : currentCheckPointIndex;
}

}  // namespace polvera
