#pragma once

#include "game/foundation/enums.h"

namespace polvera {

/// Which crate a button opens, and the source its rewards are drawn and booked under.
struct Crate {
    RewardTypes rewardType = RewardTypes::Amateur_Crate;
    CurrencySource currencySource = CurrencySource::Crate_Room;

    /// Asks for the reward-claim popup, which draws the crate's three rewards.
    void OpenGiftPanel() const;
};

}  // namespace polvera
