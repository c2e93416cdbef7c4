/*
 * Turns remote configuration data into typed records and keeps the set in force. Get builds that
 * set on first use by applying the default table and then the settings overrides, so the later
 * source wins. Apply hands each named member to its record's reader, and an absent member leaves
 * the earlier record alone. Single features are held as optionals, while store offers and special
 * days are merged into maps by name.
 */
#include "game/online/remote_config/config_records.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "game/foundation/tools.h"
#include "platform/settings.h"

namespace polvera {

Config_Ads_Value Config_Ads_Value::FromData(const DataNode& data) {
    data.AllowOnly({"dl", "is"});
    // The values fill the struct by position, here and in the readers below. Reordering fields of
    // the same type in the header would swap their values without a compile error.
    return {data.Get("dl", 0), data.Get("is", 0)};
}

Config_AdsActive_Value Config_AdsActive_Value::FromData(const DataNode& data) {
    data.AllowOnly({"ma", "ac"});
    return {data.Get("ma", false), data.Get("ac", 0)};
}

Config_Car_Value Config_Car_Value::FromData(const DataNode& data) {
    data.AllowOnly({"ot", "dr"});
    // The default also fixes the type to read: 0.0f asks for a fraction, where a plain 0 would ask
    // for an integer.
    return {data.Get("ot", 0), data.Get("dr", 0.0f)};
}

Config_CareerEnty_Value Config_CareerEnty_Value::FromData(const DataNode& data) {
    data.AllowOnly({"i"});
    return {data.Get("i", 0)};
}

Config_CareerTrackTest_Value Config_CareerTrackTest_Value::FromData(const DataNode& data) {
    data.AllowOnly({"i"});
    return {data.Get("i", 0)};
}

Config_DontShowInterstitialWhenRewardedWatched_Value Config_DontShowInterstitialWhenRewardedWatched_Value::FromData(
    const DataNode& data) {
    data.AllowOnly({"ds"});
    return {data.Get("ds", false)};
}

Config_Halloween_Value Config_Halloween_Value::FromData(const DataNode& data) {
    data.AllowOnly({"ha", "IsHalloweenCountry"});
    return {data.Get("ha", false), data.Get("IsHalloweenCountry", false)};
}

BundlePromotionTypes Config_InApp_Value::GetPromotionType() const {
    // Starts at the enum's zero value, ShowEverytime, which remains when the conversion fails; the
    // result of the call can therefore be ignored. A stored 4 gives DontShow, and a stored 9 gives
    // ShowEverytime.
    BundlePromotionTypes type{};
    Tools::TryConvertEnum(promotionType, type);
    return type;
}

Config_InApp_Value Config_InApp_Value::FromData(const DataNode& data) {
    data.AllowOnly({"ot", "dt", "si", "ti", "pt"});
    // The promotion type is kept as the raw number, and GetPromotionType converts it on demand.
    return {data.Get("ot", 0), data.Get("dt", 0), data.Get("si", 0), data.Get("ti", 0), data.Get("pt", 0)};
}

Config_Matchmaking_Value Config_Matchmaking_Value::FromData(const DataNode& data) {
    data.AllowOnly({"wi", "tc"});
    return {data.Get("wi", 0.0f), data.Get("tc", 0)};
}

Config_Multiplayer_Value Config_Multiplayer_Value::FromData(const DataNode& data) {
    data.AllowOnly({"a", "v", "m"});
    // Without "v" the list of versions is empty.
    return {data.Get("a", false), data.Get("v", std::vector<std::string>()), data.Get("m", 0)};
}

Config_NextTrackButton_Value Config_NextTrackButton_Value::FromData(const DataNode& data) {
    data.AllowOnly({"ia"});
    return {data.Get("ia", false)};
}

Config_TireAdLimit_Value Config_TireAdLimit_Value::FromData(const DataNode& data) {
    data.AllowOnly({"ia", "tr", "mc"});
    return {data.Get("ia", false), data.Get("tr", 0), data.Get("mc", 0)};
}

Config_Vsync_Value Config_Vsync_Value::FromData(const DataNode& data) {
    data.AllowOnly({"v", "f"});
    return {data.Get("v", 0), data.Get("f", 0)};
}

// A free function, so Apply calls it directly for special days instead of going through a record's
// FromData.
Config_Special_Day ReadSpecialDay(const DataNode& data) {
    data.AllowOnly({"a", "e", "y"});
    return {data.Get("a", false), data.Get("e", false), data.Get("y", 0)};
}

namespace {

template <typename Record>
void ReadRecord(const DataNode& data, std::string_view member, std::optional<Record>& record) {
    // A found record replaces the old one whole; its fields are not merged. With defaults of "dl"
    // 5 and "is" 60, an override holding just "dl" 8 leaves "is" at 0, not 60.
    if (const std::optional<DataNode> found = data.Find(member)) record = Record::FromData(*found);
}

}  // namespace

RemoteConfig& RemoteConfig::Get() {
    static PerRun<std::optional<RemoteConfig>> current;
    if (!*current) {
        // The empty configuration is created in place first, and both sources are then applied to
        // that same object. The defaults must go first, or they would overwrite the settings.
        RemoteConfig& config = current->emplace();
        config.Apply(Assets::ReadData("tables/remote_config.json"));
        if (const std::optional<DataNode>& overrides = Settings::Get().remoteConfig) config.Apply(*overrides);
    }
    return **current;
}

void RemoteConfig::Apply(const DataNode& data) {
    data.AllowOnly({"ads", "adsActive", "car", "careerEntry", "dontShowInterstitial", "halloween", "matchmaking",
                    "multiplayer", "nextTrackButton", "tireAdLimit", "vsync", "inApp", "specialDays"});
    ReadRecord(data, "ads", ads);
    ReadRecord(data, "adsActive", adsActive);
    ReadRecord(data, "car", car);
    ReadRecord(data, "careerEntry", careerEntry);
    ReadRecord(data, "dontShowInterstitial", dontShowInterstitial);
    ReadRecord(data, "halloween", halloween);
    ReadRecord(data, "matchmaking", matchmaking);
    ReadRecord(data, "multiplayer", multiplayer);
    ReadRecord(data, "nextTrackButton", nextTrackButton);
    ReadRecord(data, "tireAdLimit", tireAdLimit);
    ReadRecord(data, "vsync", vsync);
    if (const std::optional<DataNode> offers = data.Find("inApp")) {
        // Merged by product name: if the defaults hold offers A and B and the settings name B, A
        // stays and B is replaced whole. Special days below follow the same rule.
        for (const auto& [name, offer] : offers->Members()) inAppOffers[name] = Config_InApp_Value::FromData(offer);
    }
    if (const std::optional<DataNode> days = data.Find("specialDays")) {
        for (const auto& [name, day] : days->Members()) specialDays[name] = ReadSpecialDay(day);
    }
}

// Returns a copy, so changing it does not touch the configuration; an unknown product gives an
// empty result. The map's transparent comparison allows the lookup without building a string.
std::optional<Config_InApp_Value> RemoteConfig::InAppOffer(std::string_view productName) const {
    const auto found = inAppOffers.find(productName);
    if (found == inAppOffers.end()) return std::nullopt;
    return found->second;
}

}  // namespace polvera
