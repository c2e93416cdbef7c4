#include "game/garage/car_selector.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void CarSelector::InstantiateCarWithId(int carId) {
    GameManager& game = *GameManager::Instance;
    game.currentCarIndex = GameProgress::GetCarIndex(carId);
    game.currentCarId = GameProgress::GetCarID(game.currentCarIndex);
    HandleCarAndScreen();
}

void CarSelector::HandleCarAndScreen() {
    GameManager& game = *GameManager::Instance;
    const CarJson& shown = GameProgress::Instance->allData.cars.at(game.currentCarIndex);
    if (shown.idAndStatusJson.status == LockStatus::Purchased) game.SetSelectedCarSo(game.currentCarIndex);
}

}  // namespace polvera
