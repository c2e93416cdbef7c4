/*
 * Reads the car bundles from a JSON table and serves them by name, as a list or by special day.
 * The table is loaded on first use and kept, and callers share the same immutable bundles. The
 * order of a bundle's contents carries meaning, since CardsOfEachKind picks an amount by its
 * position.
 */
#include "game/economy/store/bundle_reward.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/resources.h"

namespace polvera {
namespace {}  // namespace

std::vector<ValueAndCurrency> ReadContents(const DataNode& list) {
    // A list of one-member objects, because the order counts.
    std::vector<ValueAndCurrency> contents;
    for (const DataNode& entry : list.Items()) {
        for (const auto& [currency, amount] : entry.MembersBy<CurrencyInGame>()) {
            contents.push_back({amount.As<int>(), currency});
        }
    }
    return contents;
}

namespace {

std::shared_ptr<const BundleReward> ReadBundle(const DataNode& row) {
    auto bundle = std::make_shared<BundleReward>();
    row.Read("rewardInfoKey", bundle->rewardInfoKey);
    row.Read("callToActionMessageKey", bundle->callToActionMessageKey);
    row.Read("picture", bundle->carSpriteName);
    row.Read("carID", bundle->carID);
    bundle->isRemoveAds = row.Get("removesAds", false);
    // Without "mods" the map stays empty, and CarSprite then uses paint 0.
    if (const std::optional<DataNode> mods = row.Find("mods")) bundle->mods = mods->As<std::map<Mods, int>>();
    bundle->valuesAndCurrencies = ReadContents(row["contents"]);
    return bundle;
}

struct BundleTables {
    std::vector<CarBundleReward_SO> bundles;
    std::map<SpecialDays, std::shared_ptr<const BundleReward>> specialDays;
};

// A function-local static is initialised once, on the first call, even with several threads. If
// reading throws, the next call tries again. References handed out by All and Named point into it
// and stay valid while the program runs.
const BundleTables& Tables() {
    static const BundleTables tables = [] {
        BundleTables read;
        const DataNode table = Assets::ReadData("tables/bundles.json");
        for (const auto& [name, row] : table["bundles"].Members()) read.bundles.push_back({name, ReadBundle(row)});
        for (const auto& [day, row] : table["specialDays"].MembersBy<SpecialDays>()) {
            read.specialDays[day] = ReadBundle(row);
        }
        return read;
    }();
    return tables;
}

}  // namespace

SpritePtr BundleReward::CarSprite() const {
    if (!carSpriteName.empty()) return Resources::Load<const Sprite>("Pictures/" + carSpriteName);
    // The car itself, in the paint that it comes in.
    const auto paint = mods.find(Mods::Color);
    // Car 7 with Color 2 loads "Car Portraits/7/2"; with no Color entry it loads "Car
    // Portraits/7/0".
    return Resources::Load<const Sprite>(
        fmt::format("Car Portraits/{}/{}", carID, paint == mods.end() ? 0 : paint->second));
}

int BundleReward::CardsOfEachKind() const {
    // Index 3 is the fourth entry, so a list of three or fewer gives 0. Reordering "contents" in
    // the table changes this result.
    return valuesAndCurrencies.size() > 3 ? valuesAndCurrencies[3].value : 0;
}

const std::vector<CarBundleReward_SO>& CarBundleReward_SO::All() {
    return Tables().bundles;
}

const CarBundleReward_SO& CarBundleReward_SO::Named(std::string_view name) {
    // Scans in table order, so the first of two equal names would win.
    for (const CarBundleReward_SO& bundle : All()) {
        if (bundle.name == name) return bundle;
    }
    throw std::out_of_range("no bundle is named " + std::string(name));
}

std::shared_ptr<const BundleReward> CarBundleReward_SO::ForSpecialDay(SpecialDays day) {
    const auto found = Tables().specialDays.find(day);
    return found == Tables().specialDays.end() ? nullptr : found->second;
}

}  // namespace polvera
