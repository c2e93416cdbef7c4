/*
 * Changes the tyre stock through GameProgress, then saves it and raises the event that tyre
 * counters listen to, because ChangeTireHealth does neither. Purchases are gains with a source id
 * and the paid cap; spending has its own path without a popup.
 */
#include "game/economy/tires/tire_change.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {
namespace {

std::string TireSourceID(bool isStore, int amount, std::string_view place) {
    if (isStore) return amount == 1 ? "Store_Rewarded" : fmt::format("Store_{}_Tires", amount);
    // Popup amounts other than 1 and 2 get an empty id, while the store builds one for its larger
    // amounts: 4 gives "Store_4_Tires".
    switch (amount) {
        case 1: return fmt::format("PopUp_First_Rewarded_{}", place);
        case 2: return fmt::format("PopUp_Second_Rewarded_{}", place);
        default: return {};
    }
}

}  // namespace

void TireChange::EarnTires(int value, bool showCongratulation, CurrencySource source, std::string_view sourceID,
                           bool isMaxValue10) {
    GameProgress& progress = *GameProgress::Instance;
    // Read before the change, since ChangeTireHealth doesn't tell how many tyres fitted: two below
    // the cap, a value of 4 gives an `added` of 2.
    const int before = progress.Balance(CurrencyInGame::Tire);
    progress.ChangeTireHealth(value, source, sourceID, isMaxValue10);
    progress.SaveAllData();
    EventManager::UpdateTireSliders();
    // Only what the cap let in is congratulated on.
    const int added = progress.Balance(CurrencyInGame::Tire) - before;
    if (!showCongratulation || added <= 0) return;
    EventManager::ShowPopUp(PopUpType::RewardMessage, std::make_shared<PopUpRewardMessage>(RewardTypes::Tire, added));
}

void TireChange::BuyTires(bool isStore, int amount, std::string_view place) {
    EarnTires(amount, true, CurrencySource::TireShop, TireSourceID(isStore, amount, place), false);
}

void TireChange::SpendTires(int value, CurrencySource source, std::string_view sourceID) {
    // Refused as a whole, not in part, if it asks for more tyres than are in stock.
    GameProgress::Instance->ChangeTireHealth(value, source, sourceID, false);
    EventManager::UpdateTireSliders();
    GameProgress::Instance->SaveAllData();
}

}  // namespace polvera
