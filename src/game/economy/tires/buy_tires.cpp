/*
 * Sells tyres for currency or an advert and shows the stock. A paid purchase passes two checks,
 * takes the price and only then adds the tyres. The stock label follows the tyre event, so the
 * buying code does not touch it.
 */
#include "game/economy/tires/buy_tires.h"

#include <fmt/format.h>

#include "game/car/audio/audio_manager.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/tires/tire_change.h"
#include "game/economy/tires/tire_health.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

void ShowTireCapacityFull() {
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(Localized("TIRE_CAPACITY_FULL"),
                                                                                       Localized("FULL_CAPACITY")));
}

void BuyTires::OnEnable() {
    // The event only reports later changes, so the stock is also shown once right away.
    Listen(EventManager::OnUpdateTireSliders, &BuyTires::ShowStock);
    ShowStock();
}

void BuyTires::ShowStock() {
    if (stockText) stockText->text = TireHealth::TireAmountText(GameProgress::Instance->Balance(CurrencyInGame::Tire));
    if (mechanicPanel) mechanicPanel->SetActive(GameProgress::Instance->allData.isMechanic == 1);
}

void BuyTires::BuyTires_Tier1() {
    // Nothing is granted here; that is left to the callback handed over with the advert.
    ChannelBridge::Instance()->ShowRewardedAdvert(kAdvertCode, WhileAlive(this, [this] { BuyTireMoney(0, 1); }));
}

// The price is taken in full even when the cap lets in fewer tyres than bought.
void BuyTires::Buy(int price, int amount, CurrencyInGame currency) {
    GameProgress& progress = *GameProgress::Instance;
    if (!progress.IsMoneySufficient(price, currency, true)) return;
    // Has to come before the payment, so that a full stock costs the player nothing. One tyre
    // below the cap still passes.
    if (progress.Balance(CurrencyInGame::Tire) >= GameConstants::MaxPaidTires) return ShowTireCapacityFull();
    // The amount becomes part of the source name: 10 tyres are booked as Store_10_Tires.
    progress.MoneyChange(-price, currency, CurrencySource::TireShop, fmt::format("Store_{}_Tires", amount));
    if (AudioManager::Instance) AudioManager::Instance->PlayTireEarnSFX();
    TireChange::BuyTires(true, amount, "Menu");
}

}  // namespace polvera
