#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/singleton.h"
#include "engine/ui/sprite.h"
#include "game/foundation/enums.h"

namespace polvera {

class DataNode;

/// What a type of reward looks like and what it pays in.
struct RewardInfo {
    /// A text key.
    std::string name;
    SpritePtr bigImage, mediumIcon, smallIcon;
    CurrencyInGame currency = CurrencyInGame::NA;
    Mods mod = Mods::NA;

    static RewardInfo FromData(const DataNode& row);
};

/// How the daily-goals panel shows the big reward's button while the list has a status.
struct DailyGoalBigPrizeInfo {
    /// May be null: the surface keeps its own.
    SpritePtr bigPrizeButton_Sprite;
    Color bigPrizeButton_Color = kWhite;
    std::string bigPrizeButton_Key;
    bool bigPrizeButtonEnabled = false;

    static DailyGoalBigPrizeInfo FromData(const DataNode& row);
};

/// How the daily-goals panel shows a goal's row while the goal has a status.
struct DailyGoalInfo {
    /// May be null: the surface keeps its own.
    SpritePtr objective_Bg, smallReward_Bg;
    Color objective_BgColor = kWhite, smallReward_BgColor = kWhite;
    bool isButtonEnabled = false;
    bool isIconEnabled = false;
    /// The small reward's text in any status but Locked, which shows the amount.
    std::string smallRewardLocalizationKey;
    DailyGoalBigPrizeInfo dailyGoalBigPrizeInfo;
    bool isGlareActive = false;
    bool isSliderActive = false;

    static DailyGoalInfo FromData(const DataNode& row);
};

struct RaceTypeInfo {
    /// Text keys.
    std::string name, info;
    SpritePtr icon, gradientMat;
    RewardTypes endGameReward = RewardTypes::NA;

    static RaceTypeInfo FromData(const DataNode& row);
    /// The name of that race type in the player's language.
    static std::string GetLocalizedRaceTypeName(RaceType raceType);
};

/// What is true of a layout, whichever race is run on it.
struct TrackInfo {
    std::string sceneName;
    /// Of one lap, in kilometres.
    float length = 0;
    WorldName worldName = WorldName::CITY_WN;
    bool isDark = false;
    /// Names of pictures in the resource store.
    std::string mapImage_Square, krokiImage;

    static TrackInfo FromData(const DataNode& row);
};

/// The game's fixed numbers and names, and the look-up tables that many screens share.
class GameConstants : public Singleton<GameConstants> {
public:
    /// Reads assets/tables/constants.json and layouts.json.
    GameConstants();

    // Scoring
    /// The key of the note that the consent question carries outside the start-up: a change counts from the next start.
    static constexpr char inGameGDPRNotice[] = "GDPR_In_Game_Note";
    static constexpr int EdgeDriftMultiplier = 200;
    static constexpr int NoCrashBonus = 1500;
    static constexpr int timeToTimeScoreMultiplier = 50;  ///< points a remaining second
    static constexpr int MoneyPerKm = 1000;
    static constexpr float ExcelScoreBoostMultiplier = 0.7f;
    static constexpr float BonusTimeToBaseTrackTime = 15;     ///< s
    static constexpr float KmToStartTimeConverter = 0.0211f;  ///< km/s
    static constexpr int ChallengeXP = 50;
    static constexpr int MaxCarLevel = 5;

    // Economy. Times are seconds.
    static constexpr int giftCountInAmateurCrate = 3;
    static constexpr int MaxFreeTires = 10;
    static constexpr int MaxPaidTires = 30;
    static constexpr int tireResetTime = 420;
    static constexpr int trackOfTheDayResetTime = 28800;
    static constexpr int dailyTicketRewardedLimitResetTime = 86400;
    static constexpr int DailyLimitForTicket = 5;
    static constexpr int DailyLimitForFreeTickets = 3;
    static constexpr std::array TimeIntervalMinutesForSinkSourceEvents{5, 10, 20, 40, 60, 120, 180, 240, 300, 360};

    // What remote configuration may change
    float modCardPriceMultiplier = 1;
    float carPriceMultiplier = 1;
    int dailyTireRewardLimitResetTime = 1;
    int dailyLimitForFreeTireAdds = 100;

    // Online
    static constexpr int MaxPlayersInARace = 2;
    static constexpr int MultiplayerWR_WinScore = 5;
    static constexpr int MultiplayerWR_LoseScore = -2;
    static constexpr char backend_best_score_leaderboard_name[] = "Best Score Totals";
    static constexpr char win_lose_ratio_leaderboard_name[] = "Win";
    static constexpr char multiplayer_rating_leaderboard_name[] = "Multiplayer Rating";

    // Keys of the stores
    static constexpr char CountdownTimesSaveName_Tires[] = "Tire_Health";
    static constexpr char CountdownTimesSaveName_Tires_Ads[] = "Tire_DailyLimit";
    static constexpr char CountdownTimesSaveName_Ticket[] = "Ticket_DailyLimit";
    static constexpr char trackOfTheDaySaveName[] = "DailyTrack";
    static constexpr char dailyGoalsSaveName[] = "DailyGoals";
    static constexpr char EarnedPostfix[] = "Earned";
    static constexpr char SpentPostfix[] = "Spent";

    /// The screen's height over its width, once the graphics settings have measured it.
    float aspectRatio = 1.78f;

    std::map<CurrencyInGame, SpritePtr> currencyIconDict;
    std::map<RewardTypes, RewardInfo> rewardTypeDict;
    std::map<CarClass, Color> carClassesAndColors;
    std::map<RaceType, RaceTypeInfo> raceTypeDict;
    std::map<TrackName, TrackInfo> trackInfoDict;
    /// Rows for Locked, Unlocked and Claimed.
    std::map<LockStatus, DailyGoalInfo> dailyGoalDict;
    /// What a race costs. The types that are not raced alone have no entry.
    const std::map<RaceType, int> raceAndTireDict{{RaceType::CLASSIC, 1}, {RaceType::SLALOM, 1},
                                                  {RaceType::CONE, 1},    {RaceType::PERFECT_DRIFT, 1},
                                                  {RaceType::FREE, 0},    {RaceType::CAPTUREFLAG, 1}};
    SpritePtr cardsIcon, starLit, starDim;

    SpritePtr GetStarSprite(bool isChallangeAchieved) const { return isChallangeAchieved ? starLit : starDim; }
    static int ScoreToXP(int score) { return int(float(score) * 0.015f); }
    static int ModCardsToGoldConvertValue(int cards) { return int(std::ceil(float(cards) * 0.33f)); }

    // Each answers from the first reward type that matches; with null or NA when none does.
    SpritePtr BigImage(CurrencyInGame currency) const;
    CurrencyInGame GetCurrency(Mods mod) const;
    RewardTypes GetRewardType(CurrencyInGame currency) const;

private:
    void OnCreate() override;
};

}  // namespace polvera
