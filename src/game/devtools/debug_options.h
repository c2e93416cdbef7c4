#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "game/foundation/enums.h"

namespace polvera {

class DebugOptions;

/// An option that the developer panel shows as an editable number, or as a choice when it names its choices.
struct DebugField {
    std::string_view name;
    std::string_view category;
    int min = 0;
    int max = 0;
    /// What one tap of the panel's minus or plus adds.
    int step = 1;
    int DebugOptions::*value = nullptr;
    /// For an enumeration: the name of a value.
    std::string (*choiceName)(int value) = nullptr;
    /// Setting it says nothing to the listeners of PropertyChanged.
    bool isQuiet = false;
};

/// An operation without arguments, shown as a button. An empty category puts it among the general ones.
struct DebugButton {
    std::string_view name;
    std::string_view category;
    void (DebugOptions::*press)();
};

/// What developers may change from the panel. Nothing in the game's own flow reaches it, and a release build never
/// shows the panel. Every button checks what it needs first: outside a race, on an index that is not there or on a
/// track with fewer challenges, it does nothing.
class DebugOptions {
public:
    /// Made with the defaults when first asked for in a run.
    static DebugOptions& Current();
    static std::span<const DebugField> Fields();
    static std::span<const DebugButton> Buttons();
    /// The categories in the order that the fields and buttons first name them; "" last, for the general buttons.
    static std::span<const std::string_view> Categories();
    static const DebugField* FindField(std::string_view name);
    static const DebugButton* FindButton(std::string_view name);

    int XP = 50000;
    int TireAmount = 10;
    int Currency = int(CurrencyInGame::Money);
    int Amount = 1000;
    int SeasonIndex = 0;
    int TotalSeasonStars = 10;
    int SecondsToAdd = 120;
    int DailyGoalIndex = 0;
    int Status = 0;
    int CurrentDay = 0;
    int Score = 50000;

    /// Sender and the property's name.
    Event<DebugOptions&, std::string_view> PropertyChanged;

    int Get(const DebugField& field) const { return this->*field.value; }
    /// Kept within the field's range.
    void Set(const DebugField& field, int value);

    // Buttons
    void SetXPofACar();
    void SetTires();
    void SetCurrency();
    void SetSeasonStars();
    void FinishAllChallengesOnThisTrack();
    void AddSecondsToTimer();
    void MuteAllSounds();
    void UnmuteAllSounds();
    void SetDailyGoalsStatus();
    void GameOver();
    void SlowTime();
    void ColorGradingDebug();
    void ActivateBundleFirstPromo();
    void GiveMultiplayerWinOnMenuForReward();
    void ShowTestAd() {}
    void SendToLeaderboard();
    void WriteRemoteConfigData() {}
};

}  // namespace polvera
