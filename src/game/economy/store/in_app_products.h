#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace polvera {

class InAppItem_BASE;

enum class InAppItemCategory { Gold, Cash, Mod_Cards, Remove_Ads, Mechanic, CarBundle, Ticket };

/// A row of the store's product table.
struct InAppProducts {
    InAppItemCategory category = InAppItemCategory::Gold;
    /// Also the source id of what it grants. A row without one sells nothing.
    std::string _name;
    bool isRemovesAds = false;
    Ref<InAppItem_BASE> button;
    /// Cheaper variants, chosen by an offer's discount tier from 1.
    std::vector<InAppProducts> tiers;
};

/// A store's purchase receipt.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

/// The signed part of a store's receipt: the order as JSON text and the store's signature of it.
struct PayloadAndroid {
    std::string json;
    std::string signature;
};

}  // namespace polvera
