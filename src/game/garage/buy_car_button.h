#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

class CarSelector;
struct CarPrice;

/// The money sound for money and gold, the card sound for the rest.
void PlayPurchaseSFX(CurrencyInGame currency);

/// One of the garage's price buttons, which sells the shown car for its own currency.
class BuyCarButton : public Component {
public:
    CurrencyInGame thisButtonCurrency = CurrencyInGame::Money;
    Ref<Label> price;
    Ref<Image> icon;
    Ref<CarSelector> carSelector;
    /// What the last Init gave; null for none.
    const CarPrice* carPrice = nullptr;

    /// Shows the button only for a price in its currency; the money button shows a gold price too.
    void Init(const CarPrice* carPrice);
    /// Pays and unlocks the car, or asks for the currency that is short.
    void TryBuy();
    void PayForCar(int itemPrice, CurrencyInGame currency);
    void UnlockCar();
    static std::string CarName();

private:
    void OnEnable() override;
    void EventManager_OnInsufficientCardsArePaidWithGold(bool isItPaid, int goldPaid);
};

}  // namespace polvera
