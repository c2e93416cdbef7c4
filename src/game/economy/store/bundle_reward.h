#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/foundation/data/save_records.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The modification of each kind that a car is given and fitted with.
using CarMods = std::map<Mods, int>;

/// What a car bundle holds: a car with all its tunes, a set of modifications and some currencies.
struct BundleReward {
    /// Text keys.
    std::string rewardInfoKey, callToActionMessageKey;
    /// A drawing of "Pictures/"; empty for a portrait of the car in its paint.
    std::string carSpriteName;
    int carID = 0;
    bool isRemoveAds = false;
    CarMods mods;
    /// The fourth amount is the number of cards of each kind.
    std::vector<ValueAndCurrency> valuesAndCurrencies;

    SpritePtr CarSprite() const;
    /// The fourth amount, or 0.
    int CardsOfEachKind() const;
};

/// A bundle under its name, which is also the key of its bought flag.
struct CarBundleReward_SO {
    std::string name;
    std::shared_ptr<const BundleReward> bundleReward;

    /// Of assets/tables/bundles.json, with the special days' bundles.
    static const std::vector<CarBundleReward_SO>& All();
    /// Throws, naming it, for an unknown bundle.
    static const CarBundleReward_SO& Named(std::string_view name);
    /// The bundle offered on that day, or null.
    static std::shared_ptr<const BundleReward> ForSpecialDay(SpecialDays day);
};

class DataNode;

/// `[{"Money": 5000}, {"Paint_Card": 3}]`: amounts in the order given.
std::vector<ValueAndCurrency> ReadContents(const DataNode& list);

/// The names of the store's bundles that a special day's bundle may take the place of.
enum class BundleToBeReplacedWithPromotedOne { NA, Bundle_1, Bundle_2, Bundle_3, Bundle_4, Bundle_5 };

}  // namespace polvera
