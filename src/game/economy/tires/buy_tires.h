#pragma once

#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The tyre shop's four tiers, on "Tire Buy Panel": an advert's tyre, then tyres for money or gold. Each tops the
/// stock up to the paid cap, and says so when it is already full.
class BuyTires : public Component {
public:
    /// The channel's code for the first tier's advert.
    static constexpr char kAdvertCode[] = "53";

    int tier_2 = 50000;
    int tireAmount_2 = 2;
    int tier_3 = 2;
    int tireAmount_3 = 4;
    int tier_4 = 200000;
    int tireAmount_4 = 10;

    /// The stock, "7/10"; each may be missing.
    Ref<Label> stockText;
    /// Shown while the mechanic spares the player's tyres.
    Ref<SceneObject> mechanicPanel;

    void BuyTires_Tier1();
    void BuyTires_Tier2() { BuyTireMoney(tier_2, tireAmount_2); }
    void BuyTires_Tier3() { BuyTire(tier_3, tireAmount_3); }
    void BuyTires_Tier4() { BuyTireMoney(tier_4, tireAmount_4); }

    void BuyTireMoney(int price, int amount) { Buy(price, amount, CurrencyInGame::Money); }
    void BuyTire(int price, int amount) { Buy(price, amount, CurrencyInGame::Gold); }

private:
    void OnEnable() override;
    void ShowStock();
    void Buy(int price, int amount, CurrencyInGame currency);
};

/// Tells the player that the tyres are at the paid cap.
void ShowTireCapacityFull();

}  // namespace polvera
