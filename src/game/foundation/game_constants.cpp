/*
 * Fills the shared look-up tables from two JSON files when the GameConstants singleton is
 * constructed, and answers reverse queries on the reward table. The constructor first checks that
 * the tables have the rows the game relies on, then converts them, with the FromData functions
 * each turning one row into one struct. Pictures are resolved to sprites during this step, so a
 * wrong path shows up at load and not on the screen that would draw it. The queries at the end
 * search by value, because the reward map is keyed by reward type.
 */
#include "game/foundation/game_constants.h"

#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "game/foundation/data/table_checks.h"
#include "game/foundation/localization/localization_manager.h"

namespace polvera {
namespace {

// Reports a missing picture against the node that holds its path, so the message points at the
// faulty entry. Callers with an optional picture test Has first, since an absent one is no error
// for them.
SpritePtr SpriteAt(const DataNode& path) {
    SpritePtr sprite = Resources::TryLoad<const Sprite>(path.As<std::string>());
    if (!sprite) path.Fail("there is no such picture");
    return sprite;
}

// Walks the map in key order, so when several rewards match, the one with the lowest RewardTypes
// value wins. The pointer refers to an entry inside the map and is valid only while that entry
// exists; null means no match.
template <typename Test>
const std::pair<const RewardTypes, RewardInfo>* FirstReward(const std::map<RewardTypes, RewardInfo>& rewards,
                                                            Test test) {
    const auto found = std::ranges::find_if(rewards, [&](const auto& entry) { return test(entry.second); });
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

RewardInfo RewardInfo::FromData(const DataNode& row) {
    // A misspelt optional key would otherwise go unnoticed and leave its default in place.
    row.AllowOnly({"name", "picture", "icon", "currency", "mod"});
    const SpritePtr picture = SpriteAt(row["picture"]);
    // One picture serves as the big and the medium image, and as the small one too unless the row
    // has its own icon.
    return {.name = row["name"].As<std::string>(),
            .bigImage = picture,
            .mediumIcon = picture,
            .smallIcon = row.Has("icon") ? SpriteAt(row["icon"]) : picture,
            .currency = row.Get("currency", CurrencyInGame::NA),
            .mod = row.Get("mod", Mods::NA)};
}

DailyGoalBigPrizeInfo DailyGoalBigPrizeInfo::FromData(const DataNode& row) {
    row.AllowOnly({"picture", "color", "key", "enabled"});
    // Without a picture the sprite stays null and without a color it is white, while key and
    // enabled are read with no default.
    return {.bigPrizeButton_Sprite = row.Has("picture") ? SpriteAt(row["picture"]) : nullptr,
            .bigPrizeButton_Color = row.Get("color", kWhite),
            .bigPrizeButton_Key = row["key"].As<std::string>(),
            .bigPrizeButtonEnabled = row["enabled"].As<bool>()};
}

DailyGoalInfo DailyGoalInfo::FromData(const DataNode& row) {
    row.AllowOnly({"rowPicture", "rowColor", "rewardPicture", "rewardColor", "buttonEnabled", "iconEnabled",
                   "rewardKey", "bigPrize", "glare", "slider"});
    return {.objective_Bg = row.Has("rowPicture") ? SpriteAt(row["rowPicture"]) : nullptr,
            .smallReward_Bg = row.Has("rewardPicture") ? SpriteAt(row["rewardPicture"]) : nullptr,
            .objective_BgColor = row.Get("rowColor", kWhite),
            .smallReward_BgColor = row.Get("rewardColor", kWhite),
            .isButtonEnabled = row["buttonEnabled"].As<bool>(),
            .isIconEnabled = row["iconEnabled"].As<bool>(),
            .smallRewardLocalizationKey = row.Get("rewardKey", std::string()),
            .dailyGoalBigPrizeInfo = row["bigPrize"].As<DailyGoalBigPrizeInfo>(),
            .isGlareActive = row["glare"].As<bool>(),
            .isSliderActive = row["slider"].As<bool>()};
}

RaceTypeInfo RaceTypeInfo::FromData(const DataNode& row) {
    // NA is a real enumerator and would convert like any other, so it has to be refused by hand.
    if (row["endGameReward"].As<RewardTypes>() == RewardTypes::NA) row["endGameReward"].Fail("is no type of reward");
    return {.name = row["name"].As<std::string>(),
            .info = row["info"].As<std::string>(),
            .icon = SpriteAt(row["icon"]),
            .gradientMat = SpriteAt(row["gradient"]),
            .endGameReward = row["endGameReward"].As<RewardTypes>()};
}

std::string RaceTypeInfo::GetLocalizedRaceTypeName(RaceType raceType) {
    // The at call throws for a race type without a row, which the constructor allows for PRECISION
    // and EDGE.
    return Localized(GameConstants::Instance->raceTypeDict.at(raceType).name);
}

TrackInfo TrackInfo::FromData(const DataNode& row) {
    row.AllowOnly({"scene", "km", "world", "dark"});
    const auto scene = row["scene"].As<std::string>();
    const auto length = row["km"].As<float>();
    // Zero is refused as well as negative lengths.
    if (length <= 0) row["km"].Fail("must be above 0");
    // The values follow the member order of TrackInfo. The scene name is used three times: for the
    // scene itself, the square map image and the kroki image, so all three must share one name.
    return {scene, length, row["world"].As<WorldName>(), row.Get("dark", false), scene, scene};
}

GameConstants::GameConstants() {
    const DataNode tables = Assets::ReadData("tables/constants.json");
    // The second argument of these checks lists the values that may go without a row.
    RequireRowForEach(tables["currencyIcons"], {CurrencyInGame::NA});
    RequireRowForEach(tables["rewardTypes"], {RewardTypes::NA});
    RequireRowForEach<CarClass>(tables["carClassColors"]);
    RequireRowForEach(tables["raceTypes"], {RaceType::PRECISION, RaceType::EDGE});  // never raced

    // These rows are bare picture paths and not objects, so the map is filled here entry by entry.
    for (const auto& [currency, path] : tables["currencyIcons"].MembersBy<CurrencyInGame>()) {
        currencyIconDict[currency] = SpriteAt(path);
    }
    rewardTypeDict = tables["rewardTypes"].As<decltype(rewardTypeDict)>();
    carClassesAndColors = tables["carClassColors"].As<decltype(carClassesAndColors)>();
    raceTypeDict = tables["raceTypes"].As<decltype(raceTypeDict)>();
    cardsIcon = SpriteAt(tables["cardsIcon"]);
    starLit = SpriteAt(tables["starLit"]);
    starDim = SpriteAt(tables["starDim"]);
    trackInfoDict = Assets::ReadData("tables/layouts.json").As<decltype(trackInfoDict)>();
    dailyGoalDict = tables["dailyGoalLooks"].As<decltype(dailyGoalDict)>();
    // Only these three statuses are required, and a gap is reported by its name here and not at a
    // later look-up.
    for (const LockStatus status : {LockStatus::Locked, LockStatus::Unlocked, LockStatus::Claimed}) {
        if (!dailyGoalDict.contains(status)) tables["dailyGoalLooks"].Fail(fmt::format("needs {}", EnumName(status)));
    }
}

void GameConstants::OnCreate() {
    // Nothing follows that depends on being the kept instance, so the result is dropped.
    std::ignore = KeepAsInstance();
}

SpritePtr GameConstants::BigImage(CurrencyInGame currency) const {
    // NA is also the default of a row without a currency, so asking for NA finds the first such
    // reward and not null.
    const auto* entry = FirstReward(rewardTypeDict, [=](const RewardInfo& info) { return info.currency == currency; });
    return entry ? entry->second.bigImage : nullptr;
}

CurrencyInGame GameConstants::GetCurrency(Mods mod) const {
    const auto* entry = FirstReward(rewardTypeDict, [=](const RewardInfo& info) { return info.mod == mod; });
    return entry ? entry->second.currency : CurrencyInGame::NA;
}

RewardTypes GameConstants::GetRewardType(CurrencyInGame currency) const {
    const auto* entry = FirstReward(rewardTypeDict, [=](const RewardInfo& info) { return info.currency == currency; });
    return entry ? entry->first : RewardTypes::NA;
}

}  // namespace polvera
