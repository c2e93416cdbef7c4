/*
 * Reads the store's products from a data table and passes their payment terms on to the items.
 * Each row is checked as it is read, so a product is paid for either with adverts or with one
 * currency. The list is built on the first call of StoreProducts and shared from then on.
 */
#include "game/economy/store/store_table.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "game/economy/store/bundle_reward.h"
#include "game/economy/store/in_app_item.h"

namespace polvera {

StoreProduct StoreProduct::FromData(const DataNode& row) {
    row.AllowOnly({"name", "category", "adverts", "price", "contents", "more", "picture", "removesAds", "tiers"});
    StoreProduct product;
    row.Read("name", product.name);
    product.category = row.Get("category", InAppItemCategory::Gold);
    product.adverts = row.Get("adverts", 0);
    // 0 passes, as it stands for no adverts. A row without the member never gets as far as the
    // look-up in this line.
    if (product.adverts < 0 || product.adverts > 10) row["adverts"].Fail("an offer takes 1 to 10 adverts");
    if (const std::optional<DataNode> price = row.Find("price")) {
        const auto members = price->MembersBy<CurrencyInGame>();
        if (members.size() != 1) price->Fail("a price is one currency");
        // The member's name is the currency and its value the amount.
        product.price = {members.front().second.As<int>(), members.front().first};
        if (product.price.value <= 0) price->Fail("a price is above 0");
    }
    // Fails when both are zero or neither is. With 3 adverts and no price the sides differ and the
    // row passes; with both or none they are equal.
    if ((product.adverts == 0) == (product.price.value == 0)) row.Fail("an offer has either adverts or a price");
    if (const std::optional<DataNode> contents = row.Find("contents")) product.contents = ReadContents(*contents);
    product.more = row.Get("more", 0);
    row.Read("picture", product.picture);
    product.removesAds = row.Get("removesAds", false);
    // Set before any variants are copied from the product, so a renamed variant still points to
    // the same bundle.
    if (product.category == InAppItemCategory::CarBundle) product.bundle = product.name;
    return product;
}

// Without adverts the count becomes the marker for paying in currency. A product named X gets the
// id store_X and the key Ads_X.
void StoreProduct::SetUp(InAppItem_BASE& item) const {
    item.adsAllCount = adverts > 0 ? adverts : InAppItem_BASE::kCurrencyMode;
    item.currencyInGame = price.currency;
    item.costPrize = price.value;
    item.adsId = "store_" + name;
    item.key = "Ads_" + name;
}

const std::vector<StoreProduct>& StoreProducts() {
    // Read once. If reading throws, the list stays unbuilt and the next call tries again.
    static const std::vector<StoreProduct> products = [] {
        std::vector<StoreProduct> read;
        for (const DataNode& row : Assets::ReadData("tables/store.json")["products"].Items()) {
            // This reference holds for one pass only, as the next emplace_back may move the
            // products.
            StoreProduct& product = read.emplace_back(StoreProduct::FromData(row));
            if (const std::optional<DataNode> tiers = row.Find("tiers")) {
                for (const DataNode& tier : tiers->Items()) {
                    // A variant is its product at another price.
                    tier.AllowOnly({"name", "price"});
                    StoreProduct variant = product;
                    // The product already carries the variants read before this one, and the copy
                    // would nest them.
                    variant.tiers.clear();
                    variant.isOffer = true;
                    tier.Read("name", variant.name);
                    const auto members = tier["price"].MembersBy<CurrencyInGame>();
                    variant.price = {members.front().second.As<int>(), members.front().first};
                    product.tiers.push_back(std::move(variant));
                }
            }
        }
        return read;
    }();
    return products;
}

}  // namespace polvera
