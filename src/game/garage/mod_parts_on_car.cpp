#include "game/garage/mod_parts_on_car.h"

#include "game/foundation/data/car_table.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void ModPartsOnCar::SetSavedModsOnCar() {
    if (object.tag != "Player") return;
    const GameManager& game = *GameManager::Instance;
    const CarJson& saved = GameProgress::Instance->allData.cars.at(game.currentCarIndex);
    for (const auto& [mod, choices] : game.CurrentCar_SO().specificModificationLists) {
        const int index = GameProgress::GetModIndex(game.currentCarIndex, mod, saved.mods.at(mod).selectedModId);
        fitted[mod] = choices->list.at(index).get();
    }
}

}  // namespace polvera
