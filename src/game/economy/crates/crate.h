#pragma once

#include "game/foundation/enums.h"

namespace polvera {

/// Which crate a button opens, and the source its rewards are drawn and booked under.
struct Crate {
    RewardTypes rewardType = RewardTypes::Amateur_Crate;
    CurrencySource currencySource = CurrencySource::Crate_Room;

    /// Draws the crate's three rewards and books them at once, then asks for the reward-claim popup to show them, so
    /// that the caller's next save keeps the rewards together with whatever marks the crate as taken. The popup may
    /// wait its turn in the post-menu queue; the rewards do not.
    void OpenGiftPanel() const;
};

}  // namespace polvera
