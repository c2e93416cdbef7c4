/*
 * Keeps one run's set of developer values and the operations that apply them to the game. Two
 * constant tables describe both by name, category and member pointer, so a panel can list, change
 * and press them without naming any itself; the list of categories is worked out from the same
 * tables at compile time. A value set here does nothing to the game by itself: it waits in the
 * object until an operation reads it. The operations look up the managers they need at the moment
 * of the press and return quietly when one is absent.
 */
#include "game/devtools/debug_options.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include "engine/core/enum_names.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/scene/scene_object.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_manager.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/race/challenges/challange_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "platform/backend/backend_client.h"

namespace polvera {
namespace {

PerRun<DebugOptions> current;

// For values without a natural upper limit. Such a value can stand at the end of int's range, so
// stepping it has to be worked out in a wider type.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kLongestRace = 3600;  // s

std::string CurrencyName(int value) {
    return std::string(EnumName(CurrencyInGame(value)));
}

std::string StatusName(int value) {
    return std::string(EnumName(LockStatus(value)));
}

// clang-format off
constexpr std::array kFields{
    DebugField{"XP",               "Car XP",             0,       50000,      1000, &DebugOptions::XP},
    DebugField{"Score",            "Car XP",             0,       50000,      1000, &DebugOptions::Score, nullptr, true},
    DebugField{"TireAmount",       "Tire",               0,       kNoLimit,   1,    &DebugOptions::TireAmount},
    DebugField{"Currency",         "Currency Change",    0,       int(CurrencyInGame::Ticket), 1, &DebugOptions::Currency,
               CurrencyName},
    DebugField{"Amount",           "Currency Change",    kLowest, kNoLimit,   1000, &DebugOptions::Amount},
    DebugField{"SeasonIndex",      "Season Star Counts", 0,       kNoLimit,   1,    &DebugOptions::SeasonIndex},
    DebugField{"TotalSeasonStars", "Season Star Counts", 0,       kNoLimit,   1,    &DebugOptions::TotalSeasonStars},
    DebugField{"SecondsToAdd",     "Add Seconds",        -kLongestRace, kLongestRace, 30, &DebugOptions::SecondsToAdd},
    DebugField{"DailyGoalIndex",   "Daily Goals",        0,       kNoLimit,   1,    &DebugOptions::DailyGoalIndex,
               nullptr, true},
    DebugField{"Status",           "Daily Goals",        0,       int(LockStatus::ClaimedButNotSeen), 1,
               &DebugOptions::Status, StatusName, true},
    DebugField{"CurrentDay",       "Daily Goals",        0,       kNoLimit,   1,    &DebugOptions::CurrentDay, nullptr,
               true},
};

// The rows hold pointers to member functions, so a press needs an object:
// (options.*button.press)(). Row order matters, since a category that no field names takes its
// place in the list from the first button that names it.
constexpr std::array kButtons{
    DebugButton{"SetXPofACar",                       "Car XP",             &DebugOptions::SetXPofACar},
    DebugButton{"SetTires",                          "Tire",               &DebugOptions::SetTires},
    DebugButton{"SetCurrency",                       "Currency Change",    &DebugOptions::SetCurrency},
    DebugButton{"SetSeasonStars",                    "Season Star Counts", &DebugOptions::SetSeasonStars},
    DebugButton{"FinishAllChallengesOnThisTrack",    "Track Star Count",   &DebugOptions::FinishAllChallengesOnThisTrack},
    DebugButton{"AddSecondsToTimer",                 "Add Seconds",        &DebugOptions::AddSecondsToTimer},
    DebugButton{"MuteAllSounds",                     "Sound",              &DebugOptions::MuteAllSounds},
    DebugButton{"UnmuteAllSounds",                   "Sound",              &DebugOptions::UnmuteAllSounds},
    DebugButton{"SetDailyGoalsStatus",               "Daily Goals",        &DebugOptions::SetDailyGoalsStatus},
    DebugButton{"GiveMultiplayerWinOnMenuForReward", "Multiplayer",        &DebugOptions::GiveMultiplayerWinOnMenuForReward},
    DebugButton{"ShowTestAd",                        "Advert Test",        &DebugOptions::ShowTestAd},
    DebugButton{"SendToLeaderboard",                 "Backend lb Test",    &DebugOptions::SendToLeaderboard},
    DebugButton{"WriteRemoteConfigData",             "Remote Config",      &DebugOptions::WriteRemoteConfigData},
    DebugButton{"GameOver",                          "",                   &DebugOptions::GameOver},
    DebugButton{"SlowTime",                          "",                   &DebugOptions::SlowTime},
    DebugButton{"ColorGradingDebug",                 "",                   &DebugOptions::ColorGradingDebug},
    DebugButton{"ActivateBundleFirstPromo",          "",                   &DebugOptions::ActivateBundleFirstPromo},
};
// clang-format on

constexpr auto kCategories = [] {
    // One slot for each field and button is the most that could be needed. Here 11 fields and 17
    // buttons give 28 slots, of which 13 are used: six categories from the fields, six more from
    // the buttons, and the empty one.
    std::array<std::string_view, kFields.size() + kButtons.size()> all{};
    std::size_t count = 0;
    const auto note = [&](std::string_view category) {
        // The search stops at count, because the slots after it are empty views and not entries
        // yet. An empty category is passed over here so that it can be put last.
        if (!category.empty() && std::ranges::find(all.begin(), all.begin() + count, category) == all.begin() + count)
            all[count++] = category;
    };
    for (const DebugField& field : kFields) note(field.category);
    for (const DebugButton& button : kButtons) note(button.category);
    all[count++] = "";
    // The array keeps its full size, so the count goes with it and Categories() cuts the span to
    // that length.
    return std::pair(all, count);
}();

bool InRace() {
    return GameManager::Instance && GameManager::Instance->GetSceneState() == SceneState::InGame;
}

/// At `index`, or null when there is no such element.
template <typename T>
T* At(std::vector<T>& list, int index) {
    // Both ends are tested, so -1 gives null. The pointer leads into the vector itself: writing
    // through it changes the stored element, and it must not be kept across a change of the list's
    // size.
    return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

}  // namespace

DebugOptions& DebugOptions::Current() {
    return *current;
}

std::span<const DebugField> DebugOptions::Fields() {
    return kFields;
}

std::span<const DebugButton> DebugOptions::Buttons() {
    return kButtons;
}

std::span<const std::string_view> DebugOptions::Categories() {
    return std::span(kCategories.first).first(kCategories.second);
}

const DebugField* DebugOptions::FindField(std::string_view name) {
    // Compares the whole name, case included. The result points into the constant table, so it
    // stays valid for as long as the program runs.
    const auto found = std::ranges::find(kFields, name, &DebugField::name);
    return found == kFields.end() ? nullptr : &*found;
}

const DebugButton* DebugOptions::FindButton(std::string_view name) {
    const auto found = std::ranges::find(kButtons, name, &DebugButton::name);
    return found == kButtons.end() ? nullptr : &*found;
}

void DebugOptions::Set(const DebugField& field, int value) {
    // The value is clamped and stored before the event goes out, so a listener that reads the
    // field gets what is in force: 5000 asked of SecondsToAdd is already 3600 by then. The event
    // is raised even when the value is the same as before.
    this->*field.value = std::clamp(value, field.min, field.max);
    if (!field.isQuiet) PropertyChanged.Raise(*this, field.name);
}

void DebugOptions::SetXPofACar() {
    if (!GameManager::Instance || !Database::Instance || !GameProgress::Instance) return;
    const Car_SO* car = At(Database::Instance->allCars, GameManager::Instance->currentCarIndex);
    if (!car) return;
    // Adds to the total instead of replacing it, so each press asks for another XP points on top
    // of what the car has.
    car->SetCurrentTotalCarXP(car->CurrentTotalCarXP() + XP);
    GameProgress::Instance->SaveAllData();
}

void DebugOptions::SetTires() {
    if (!GameProgress::Instance) return;
    // Overwrites the count, unlike SetCurrency(), which hands over a signed change: an Amount of
    // -1000 asks for 1000 less.
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Tire] = TireAmount;
    GameProgress::Instance->SaveAllData();
}

void DebugOptions::SetCurrency() {
    if (!GameProgress::Instance) return;
    GameProgress::Instance->MoneyChange(Amount, CurrencyInGame(Currency), CurrencySource::DEBUG);
    GameProgress::Instance->SaveAllData();
}

void DebugOptions::SetSeasonStars() {
    if (!GameProgress::Instance) return;
    SeasonJson* season = At(GameProgress::Instance->allCareer_Data.seasonList, SeasonIndex);
    if (!season) return;
    season->starsEarnedOnThisSeason = 0;
    int stars = 0, cups = 0;
    for (CareerTrackJson& track : season->trackList) {
        // Slot 0 of a track counts as its cup and the next two as its stars; the minimum keeps a
        // shorter list within its bounds.
        for (std::size_t slot = 0; slot < std::min<std::size_t>(3, track.challanges.size()); ++slot) {
            // Cups and stars count together towards TotalSeasonStars, while the season's own
            // number takes the stars alone. With a total of 10 and three challenges a track, three
            // tracks use nine and the fourth gives its cup: 4 cups, 6 stars, and
            // starsEarnedOnThisSeason is 6. A total of 0 stops at the first slot with the count at
            // zero.
            if (stars + cups >= TotalSeasonStars) return;
            ++(slot == 0 ? cups : stars);
            track.challanges[slot] = LockStatus::Unlocked;
            season->starsEarnedOnThisSeason = stars;
        }
    }
}

void DebugOptions::FinishAllChallengesOnThisTrack() {
    if (!InRace()) return;
    SceneObject* holder = FindObject("Challange Manager");
    auto* manager = holder ? holder->Find<ChallangeManager>() : nullptr;
    // A manager that is present but disabled is treated like a missing one.
    if (!manager || !manager->IsEnabled()) return;
    const int count = std::min(3, int(manager->Challanges().size()));
    for (int n = 0; n < count; ++n) manager->OnChallengeCompleted(n);
    manager->CheckIfAllChCompleted();
}

void DebugOptions::AddSecondsToTimer() {
    if (!InRace()) return;
    SceneObject* panel = FindObject("Canvas 2D/Main Panel");
    auto* rules = panel ? panel->Find<RaceTypeManager>() : nullptr;
    // The timer is null when the panel or its rules are missing, so currentTime changes only if
    // the whole chain was found. SecondsToAdd may be negative and then takes time off.
    if (Timer_Base* timer = rules ? rules->Timer() : nullptr) timer->currentTime += float(SecondsToAdd);
}

void DebugOptions::MuteAllSounds() {
    if (AudioManager::Instance) AudioManager::Instance->MuteAllSoundAndMusic();
}

void DebugOptions::UnmuteAllSounds() {
    if (AudioManager::Instance) AudioManager::Instance->UnmuteAllSoundAndMusic();
}

void DebugOptions::SetDailyGoalsStatus() {
    if (!GameProgress::Instance) return;
    DailyGoalListJson* list = At(GameProgress::Instance->allData.dailyGoalLists, CurrentDay);
    // The second lookup runs only if the first found a day, so a bad CurrentDay or DailyGoalIndex
    // changes nothing.
    DailyGoalsJson* goal = list ? At(list->dailyGoalsJsons, DailyGoalIndex) : nullptr;
    if (goal) goal->status = LockStatus(Status);
}

void DebugOptions::GameOver() {
    if (!TDebug::DebugModeOn() || !InRace()) return;
    // An online race ends through its own manager, which decides the winner with the rival.
    if (GameManager::Instance->isMultiplayer) {
        if (RealtimeInRaceManager::Instance)
            RealtimeInRaceManager::Instance->GameOverForLocalPlayer(true, RaceFinishDetail::NONE);
        // Returns even when there is no online manager, so a multiplayer race is not ended through
        // the local event.
        return;
    }
    EventManager::GameOver(true, RaceFinishDetail::NONE);
}

void DebugOptions::SlowTime() {
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    // Exact comparison works because 1 and 0.5 have exact binary forms. At another scale, such as
    // 0, a press changes nothing.
    if (manager.PlayingTimeScale() == 1) {
        manager.SetPlayingTimeScale(0.5f);
    } else if (manager.PlayingTimeScale() == 0.5f) {
        manager.SetPlayingTimeScale(1);
    }
}

void DebugOptions::ColorGradingDebug() {
    Camera* camera = Camera::Main();
    if (auto* grading = camera ? camera->object.Find<ColorGrading>() : nullptr)
        grading->SetEnabled(!grading->IsEnabled());
}

void DebugOptions::ActivateBundleFirstPromo() {
    if (PromotionManager::Instance) PromotionManager::Instance->SetPromotion("Bundle_1", false);
}

void DebugOptions::GiveMultiplayerWinOnMenuForReward() {
    if (EventRewardManager::Instance) EventRewardManager::Instance->AddMultiplayerWinDebug();
}

void DebugOptions::SendToLeaderboard() {
    if (!BackendClient::Exists()) return;
    BackendClient::Get().UpdateStatistic("Best Score Totals", Score, [](const auto&) {});
}

}  // namespace polvera
