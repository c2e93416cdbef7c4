#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/enums.h"

// The player's progress, both live and as it is saved. save_json.cpp gives each member its name in the documents.
namespace polvera {

inline constexpr int kChallangesPerTrack = 3;
inline constexpr int kDailyGoalDays = 30;

struct IDAndStatusJson {
    /// Above 0.
    int id = 0;
    LockStatus status = LockStatus::Locked;
};

struct TrackJson : IDAndStatusJson {
    int bestScore = 0;
    /// Seconds; 0 until the track has been finished.
    float bestTime = 0;
};

struct CareerTrackJson : TrackJson {
    /// Locked, then UnlockedAndNotSeen once achieved in a race, then Unlocked once paid.
    std::vector<LockStatus> challanges;
    int playCount = 0;
    /// Not saved: computed at every start.
    int starsNeededToUnlockTrack = 0;
};

struct SeasonJson : IDAndStatusJson {
    std::vector<CareerTrackJson> trackList;
    // Not saved: computed at every start.
    int starsEarnedOnThisSeason = 0;
    int starsToUnlockThisSeason = 0;
    int totalStarsMaxAvailableOnThisSeason = 0;
};

struct CareerGeneralInfo {
    int lastPlayedSeason = 1;
    int lastPlayedTrack = 1;
};

struct AllCareerData {
    CareerGeneralInfo generalInfo;
    /// In the order of Database::allCareerSeasons.
    std::vector<SeasonJson> seasonList;
};

struct TuneJson {
    LockStatus status = LockStatus::Locked;
};

/// One kind of modification on one car.
struct ModJson {
    /// 0 until one is chosen, which shows as the first.
    int selectedModId = 0;
    std::vector<IDAndStatusJson> idAndStatusList;
};

struct CarJson {
    IDAndStatusJson idAndStatusJson;
    std::map<Mods, ModJson> mods;
    int xpEarnedWithThisCar = 0;
    std::map<TuneType, TuneJson> tunes;
    TuneType selectedTune = TuneType::Stock;
};

struct DailyGoalsJson {
    int currentCount = 0;
    LockStatus status = LockStatus::Locked;
};

/// The goals of one day.
struct DailyGoalListJson {
    int dayIndex = 0;
    bool isClaimed = false;
    int achievedGoalCount = 0;
    LockStatus status = LockStatus::Locked;
    std::vector<DailyGoalsJson> dailyGoalsJsons;
};

struct AllData {
    std::string version;
    /// These two are 0 or 1. With the mechanic, races need no tyres.
    int isAdsRemoved = 0;
    int isMechanic = 0;
    int selectedCarID = 0;
    int selectedTrackID = 0;
    int lastClaimedDailyRewardDay = 0;
    std::map<CurrencyInGame, int> currencyAndValuesDict;
    /// In the order of Database::allCars and Database::allTracks.
    std::vector<CarJson> cars;
    std::vector<TrackJson> tracks;
    /// Which of the lists is today's.
    int currentDayOfDailyGoal = 0;
    std::vector<DailyGoalListJson> dailyGoalLists;
};

/// The reward for online wins in a row.
struct EventRewardData {
    int multiplayerRewardNumber = 0;
    LockStatus lockStatusMultiplayerWinReward = LockStatus::Locked;

    /// These save the record at once.
    void SetMultiplayerRewardNumber(int number);
    void SetLockStatusMultiplayerWinReward(LockStatus status);
};

/// An amount of a currency, in bundles and store items.
struct ValueAndCurrency {
    int value = 0;
    CurrencyInGame currency = CurrencyInGame::Money;
};

}  // namespace polvera
