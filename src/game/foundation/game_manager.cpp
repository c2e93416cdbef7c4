#include "game/foundation/game_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"

namespace polvera {

void GameManager::OnCreate() {
    if (KeepAsInstance()) Scenes::LoadAsync("MainMenu");
}

bool GameManager::IsMenuScene() {
    return Scenes::ActiveName().find("Menu") != std::string::npos;
}

bool GameManager::IsFirstScene() {
    return Scenes::ActiveName() == "First Scene";
}

void GameManager::SetSelectedCarSo(int carIndex) {
    selectedCar_SO = &Database::Instance->allCars.at(carIndex);
}

Car_SO& GameManager::CurrentCar_SO() const {
    return Database::Instance->allCars.at(currentCarIndex);
}

bool GameManager::IsCurrentPlayingTrackDailyTrack() const {
    return selectedTrack_SO && selectedTrack_SO->gameMode == GameMode::QUICK_PLAY &&
           isDailyTrack(GameProgress::GetTrackIndex(selectedTrack_SO->track.jsonProperties.id));
}

}  // namespace polvera
