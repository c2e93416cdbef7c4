#pragma once

#include <string>
#include <vector>

#include "game/economy/store/in_app_products.h"
#include "game/foundation/data/save_records.h"

namespace polvera {

class InAppItem_BASE;

/// One offer of assets/tables/store.json: how it is paid for and what it holds.
struct StoreProduct {
    std::string name;
    InAppItemCategory category = InAppItemCategory::Gold;
    /// Rewarded adverts to watch, 1 to 10; 0 when it has a price instead.
    int adverts = 0;
    ValueAndCurrency price;
    std::vector<ValueAndCurrency> contents;
    /// Percent more than the first offer of its tab.
    int more = 0;
    /// A picture's name; empty for the category's own.
    std::string picture;
    bool removesAds = false;
    /// Of a car bundle: its name in assets/tables/bundles.json, which its variants share.
    std::string bundle;
    /// A cheaper variant, for an offer.
    bool isOffer = false;
    /// Cheaper variants of it, for offers.
    std::vector<StoreProduct> tiers;

    static StoreProduct FromData(const DataNode& row);
    /// Gives an item its price and its way of being paid for.
    void SetUp(InAppItem_BASE& item) const;
};

/// In the order of the file.
const std::vector<StoreProduct>& StoreProducts();

}  // namespace polvera
