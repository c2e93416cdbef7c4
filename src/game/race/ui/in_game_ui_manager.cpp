#include "game/race/ui/in_game_ui_manager.h"

namespace polvera {

void InGameUIManager::OnDriftPointEarned(float, float) {}
void InGameUIManager::EventManager_OnDriftEnded(bool, int) {}
void InGameUIManager::Increase_X_MultiplierText(float, bool) {}
void InGameUIManager::SetDriftLooseTimeRadial(float) {}
void InGameUIManager::SetKMText(float) {}
void InGameUIManager::SetLapText(const std::string&) {}
void InGameUIManager::SetKPHorMPH() {}
void InGameUIManager::OnEnable() {}
void InGameUIManager::OnFirstFrame() {}

}  // namespace polvera
