#include "game/race/drift/drift_manager.h"

namespace polvera {

void DriftManager::OnGameOver() {}
void DriftManager::HandleOnImpact() {}
void DriftManager::HandleRaceStartedAction() {}
void DriftManager::OnCreate() {}
void DriftManager::OnEnable() {}
void DriftManager::OnFirstFrame() {}
void DriftManager::OnFrame() {}
void DriftManager::DealWitXmultiplier() {}
void DriftManager_Cone::OnFirstFrame() {}
void DriftManager_Cone::DealWitXmultiplier() {}
void DriftManager_Perfect::HandleOnImpact() {}
void DriftManager_Perfect::OnFrame() {}

}  // namespace polvera
