#pragma once

#include <string_view>

#include "game/foundation/enums.h"

namespace polvera {

/// The ways in which the player gains tyres.
class TireChange {
public:
    /// Saves even when the cap has refused the tyres, and congratulates, if asked to, on those that it let in.
    static void EarnTires(int value, bool showCongratulation, CurrencySource source, std::string_view sourceID,
                          bool isMaxValue10);
    /// From the store or else from the out-of-tyres popup. `place` is "Menu" or "InGame".
    static void BuyTires(bool isStore, int amount, std::string_view place);
    /// A negative value, under the paid cap. Races spend theirs through the progress instead, before the track loads.
    static void SpendTires(int value, CurrencySource source, std::string_view sourceID);
};

}  // namespace polvera
