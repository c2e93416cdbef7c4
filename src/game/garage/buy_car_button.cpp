/*
 * Sells the garage's shown car at one price. CarSelector hands over the price through Init, and
 * TryBuy checks the funds, pays and has CarSelector unlock the car. When cards are short, the
 * purchase is completed instead by the event that reports the shortfall as paid with gold.
 */
#include "game/garage/buy_car_button.h"

#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/garage/car_selector.h"

namespace polvera {

void PlayPurchaseSFX(CurrencyInGame currency) {
    AudioManager& audio = *AudioManager::Instance;
    if (currency == CurrencyInGame::Money || currency == CurrencyInGame::Gold) {
        audio.PlayPurchaseWithMoneySFX();
    } else {
        audio.PlayPurchaseWithCard();
    }
}

void BuyCarButton::OnEnable() {
    // Only the card button listens. If the others did too, one event would also charge the prices
    // that they hold.
    if (thisButtonCurrency == CurrencyInGame::Car_Card) {
        Listen(EventManager::OnInsufficientCardsArePaidWithGold,
               &BuyCarButton::EventManager_OnInsufficientCardsArePaidWithGold);
    }
}

void BuyCarButton::Init(const CarPrice* newPrice) {
    // Not owned: CarSelector passes a pointer into the roster's own price list, which must stay in
    // place while it is held.
    carPrice = newPrice;
    const bool shown =
        carPrice && (carPrice->currency == thisButtonCurrency ||
                     (thisButtonCurrency == CurrencyInGame::Money && carPrice->currency == CurrencyInGame::Gold));
    object.SetActive(shown);
    if (!shown) return;
    price->text = Strings::Score(carPrice->Price());
    if (thisButtonCurrency != CurrencyInGame::Car_Card) {
        // The icon follows the price's currency, not the button's, because the money button may be
        // showing a gold price.
        icon->sprite = GameConstants::Instance->currencyIconDict.at(carPrice->currency);
    }
}

void BuyCarButton::TryBuy() {
    if (!carPrice) return;
    const int amount = carPrice->Price();
    if (!GameProgress::Instance->IsMoneySufficient(amount, carPrice->currency, true)) return;
    PayForCar(amount, carPrice->currency);
    // Unlocking comes last because it refreshes the screen, which calls Init again and replaces
    // carPrice.
    carSelector->UnlockCar();
}

void BuyCarButton::PayForCar(int itemPrice, CurrencyInGame currency) {
    PlayPurchaseSFX(currency);
    // The change is signed, so a price of 500 is passed as -500.
    GameProgress::Instance->MoneyChange(-itemPrice, currency, CurrencySource::Car, CarName());
}

void BuyCarButton::UnlockCar() {
    carSelector->UnlockCar();
}

std::string BuyCarButton::CarName() {
    return Database::Instance->allCars.at(std::size_t(GameManager::Instance->currentCarIndex)).carProperties.car;
}

void BuyCarButton::EventManager_OnInsufficientCardsArePaidWithGold(bool isItPaid, int goldPaid) {
    if (!isItPaid || !carPrice) return;
    // Two separate charges: for 50 gold paid towards a price of 30 cards, first -50 gold and then
    // -30 cards, the full card price.
    PayForCar(goldPaid, CurrencyInGame::Gold);
    PayForCar(carPrice->Price(), carPrice->currency);
    carSelector->UnlockCar();
}

}  // namespace polvera
