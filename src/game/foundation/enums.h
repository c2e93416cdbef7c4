/*
 * Holds the shared vocabulary of the game: currencies, rewards, statuses, race types, layouts and
 * menu states. Both sides of a member matter to other code. Table readers match names against the
 * text of the JSON files, so a renamed member no longer fits its rows, and some code calculates
 * with the numbers, as the star count does with LockStatus.
 */
#pragma once

// The enumerations that the whole game shares. Saves hold their values and use their names as keys, so members are
// only ever added at the end.
namespace polvera {

// NA is not the last member, so a loop over the values must skip it in the middle to reach Tire
// and Ticket.
enum class CurrencyInGame {
    Money,
    Gold,
    Car_Card,
    Paint_Card,
    Decal_Card,
    Rim_Card,
    Window_Card,
    Caliper_Card,
    Camber_Card,
    Suspension_Card,
    Spoiler_Card,
    NA,
    Tire,
    Ticket
};

/// Why a balance changed.
enum class CurrencySource {
    EndGame,
    ConsecutiveMultiplayerWin_Reward,
    Daily_Reward,
    Crate_Room,
    InApp,
    Car,
    Track,
    Mod,
    Crate_Amateur,
    Crate_Pro,
    TireShop,
    FreeRewards,
    Automatically,
    // Keeps its place in the count: without it Daily_Goal would fall from 14 to 13, and those
    // after it likewise.
    EmptySlot_03,
    Daily_Goal,
    Season_Complete,
    Tune,
    DEBUG
};

// Shares many names with CurrencyInGame but not the numbers: Gold is 4 here and 1 there. Convert
// by name, never by a cast.
enum class RewardTypes {
    Money,
    Random_Reward_Card,
    Amateur_Crate,
    Pro_Crate,
    Gold,
    Car_Card,
    Paint_Card,
    Decal_Card,
    Rim_Card,
    Window_Card,
    Caliper_Card,
    Camber_Card,
    Suspension_Card,
    Spoiler_Card,
    Tire,
    NA,
    Daily_Track_Reward,
    Car_Bundle,
    Ticket
};

// Locked must stay 0 and Unlocked 1, because a career track adds up its challenges' statuses as
// stars.
enum class LockStatus {
    Locked,
    Unlocked,
    Purchased,
    UnlockedAndNotSeen,
    NotEnoughCurrency,
    Claimed,
    ClaimedButNotSeen
};

enum class RaceType { CLASSIC, SLALOM, CONE, PERFECT_DRIFT, PRECISION, EDGE, FREE, RACE, CAPTUREFLAG };

enum class RaceFinishDetail { NONE, AllConesDown, TimeIsUp, DriftFailed, CarCrashed, YouWin, YouLose, RivalLeft };

/// A drift as the display and the edge scorer follow it.
enum class DriftState { Started, Drifting, Ended, NoDrift, Ready };

enum class GameMode { QUICK_PLAY, CAREER, MULTIPLAYER };

enum class Mods {
    Color,
    Rim,
    Side_Decal,
    Front_Decal,
    Neon,
    Smoke,
    Caliper_Color,
    Glass_Color,
    Camber,
    Suspension,
    Spoiler,
    NA
};

// The names are keys in the tunes data. ReadTunes spells them out in its list of allowed keys, so
// a new member has to be added there too, and every car then needs a suspension for it.
enum class TuneType { Stock, Control, Race, Pro_Drift };

// Counts from 1, so E is 1 and A is 5, and a zeroed value is no class at all.
enum class CarClass { E = 1, D, C, B, A };

enum class WorldName { CITY_WN, SPONSORED_WN, CONTAINER_WN, AIRPORT_WN, MOUNTAIN_WN, RUSSIA };

/// The layouts.
enum class TrackName {
    AIRPORT_TN,
    CITY_EXPORT_TN,
    CITY_LOOP_TN,
    CONTAINER_LONG_TN,
    CONTAINER_LOOP_TN,
    SPONSORED_STRAIGHT_TN,
    SPONSORED_TRACK_TN,
    MOUNTAIN_1_TN,
    MOUNTAIN_2_TN,
    SPONSORED_FREE_TN,
    AIRPORT_HANGAR_TN,
    CITY_FREESTYLE_TN,
    CONTAINER_FREE_TN,
    CITY_PARKING_LOT,
    AIRPORT_HANGAR_TUTORIAL,
    MOUNTAIN_3_TN,
    RED_SQUARE_DAY_TN,
    RED_SQUARE_NIGHT_TN
};

enum class SpecialDays { EveryDay, NoDay, Halloween, Christmas, StPatrics, BlackFriday, LunarNewYear };

enum class PopUpType {
    InsufficientMoney,
    ConfirmExit,
    Loading,
    InsufficientCard,
    InsufficientTire,
    InfoMessage,
    RewardMessage,
    WaitPanel,
    BundlePromotion,
    RewardClaim,
    RateUs
};

enum class MainMenuStates {
    Car_Select,
    Mods,
    SelectMods,
    DetailMod,
    Track_Select,
    InApp,
    Settings,
    Leaderboard,
    DailyReward,
    TireBuy,
    MainMenu,
    SpecialDelivery,
    TrackList,
    GameTypeSelect,
    SelectSeason,
    SelectSeasonTrack,
    InAppGold,
    InAppMoney,
    None,
    Cards,
    Free_Rewards,
    ReplayShare,
    Tune,
    InAppCardPacks,
    InAppMisc,
    Multiplayer,
    InAppCarBundles,
    PlayMenu,
    InAppTicket,
    Pilot,
    DailyGoals
};

}  // namespace polvera
