#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "game/online/live_ops_manager.h"

// What remote configuration may tune, one record a feature. Each reads its values from the JSON members named beside
// them; a member that is absent keeps its zero.
namespace polvera {

class DataNode;

struct Config_Ads_Value {
    int daily_Limit = 0;      ///< "dl"
    int invertalSeconds = 0;  ///< "is"
    static Config_Ads_Value FromData(const DataNode& data);
};

struct Config_AdsActive_Value {
    bool isAdsActiveMultiplayer = false;    ///< "ma"
    int reqiredPlayCountToActivateAds = 0;  ///< "ac"
    static Config_AdsActive_Value FromData(const DataNode& data);
};

struct Config_Car_Value {
    int offerTime = 0;       ///< "ot", hours
    float discountRate = 0;  ///< "dr"
    bool isLimitedTime() const { return offerTime != 0; }
    static Config_Car_Value FromData(const DataNode& data);
};

struct Config_CareerEnty_Value {
    int trackIndex = 0;  ///< "i"
    static Config_CareerEnty_Value FromData(const DataNode& data);
};

struct Config_CareerTrackTest_Value {
    int careerTrackSO = 0;  ///< "i"
    static Config_CareerTrackTest_Value FromData(const DataNode& data);
};

struct Config_DontShowInterstitialWhenRewardedWatched_Value {
    bool dontShowInterstitialWhenRewardedWatchedLastGame = false;  ///< "ds"
    static Config_DontShowInterstitialWhenRewardedWatched_Value FromData(const DataNode& data);
};

struct Config_Halloween_Value {
    bool isHalloweenActive = false;   ///< "ha"
    bool isHalloweenCountry = false;  ///< "IsHalloweenCountry"
    static Config_Halloween_Value FromData(const DataNode& data);
};

enum class BundlePromotionTypes {
    ShowEverytime,
    ShowWhenNeeded,
    ShowWhenSpecialDayActive,
    ShowWithSeasonAndTrackIndex,
    DontShow
};

/// An offer on one store item.
struct Config_InApp_Value {
    int offerTime = 0;      ///< "ot", hours; 0 for an offer without an end
    int discountTier = 0;   ///< "dt", from 1; 0 for none
    int seasonIndex = 0;    ///< "si"
    int trackIndex = 0;     ///< "ti"
    int promotionType = 0;  ///< "pt"
    /// ShowEverytime for a number that names none.
    BundlePromotionTypes GetPromotionType() const;
    static Config_InApp_Value FromData(const DataNode& data);
};

struct Config_Matchmaking_Value {
    float waitInterval = 0;  ///< "wi", seconds
    int tryCount = 0;        ///< "tc"
    static Config_Matchmaking_Value FromData(const DataNode& data);
};

struct Config_Multiplayer_Value {
    bool isMultiplayerAllowed = false;          ///< "a"
    std::vector<std::string> eligibleVersions;  ///< "v"
    int maxPlayersAllowed = 0;                  ///< "m"
    static Config_Multiplayer_Value FromData(const DataNode& data);
};

struct Config_NextTrackButton_Value {
    bool isActive = false;  ///< "ia"
    static Config_NextTrackButton_Value FromData(const DataNode& data);
};

struct Config_TireAdLimit_Value {
    bool isActive = false;  ///< "ia"
    int timeToRefill = 0;   ///< "tr", seconds
    int maxWatchCount = 0;  ///< "mc"
    static Config_TireAdLimit_Value FromData(const DataNode& data);
};

struct Config_Vsync_Value {
    int vsync = 0;  ///< "v"
    int fps = 0;    ///< "f"
    static Config_Vsync_Value FromData(const DataNode& data);
};

/// `{"a": true, "e": true, "y": 2026}`.
Config_Special_Day ReadSpecialDay(const DataNode& data);

/// The records in force: the defaults of assets/tables/remote_config.json, each record of which the settings file's
/// "remoteConfig" may replace. A record that neither names is absent.
class RemoteConfig {
public:
    /// Read on first use in each run.
    static RemoteConfig& Get();

    std::optional<Config_Ads_Value> ads;
    std::optional<Config_AdsActive_Value> adsActive;
    std::optional<Config_Car_Value> car;
    std::optional<Config_CareerEnty_Value> careerEntry;
    std::optional<Config_DontShowInterstitialWhenRewardedWatched_Value> dontShowInterstitial;
    std::optional<Config_Halloween_Value> halloween;
    std::optional<Config_Matchmaking_Value> matchmaking;
    std::optional<Config_Multiplayer_Value> multiplayer;
    std::optional<Config_NextTrackButton_Value> nextTrackButton;
    std::optional<Config_TireAdLimit_Value> tireAdLimit;
    std::optional<Config_Vsync_Value> vsync;
    /// By the store product's name.
    std::map<std::string, Config_InApp_Value, std::less<>> inAppOffers;
    /// By the special day's name.
    std::map<std::string, Config_Special_Day, std::less<>> specialDays;

    std::optional<Config_InApp_Value> InAppOffer(std::string_view productName) const;
    /// Replaces the records that `data` names.
    void Apply(const DataNode& data);
};

}  // namespace polvera
