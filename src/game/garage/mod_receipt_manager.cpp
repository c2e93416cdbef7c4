#include "game/garage/mod_receipt_manager.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/ui/back_buttons.h"

namespace polvera {

void ModReceiptManager::PopUpExitWithoutBuying() {
    AskToLeaveWithoutBuying(WhileAlive(this, [this] { ConfirmAndExitWithoutBuyingMods(); }));
}

void ModReceiptManager::ConfirmAndExitWithoutBuyingMods() {
    availableTotal = missingTotal = 0;
    GameProgress::Instance->SaveAllData();
    GameManager::Instance->modPartsOnCar->SetSavedModsOnCar();
    object.Root().Get<StateMachine_MainMenu>().GarageButton_Action();
}

}  // namespace polvera
