/*
 * Subscribes to the game's events and keeps the names of those raised, for steps to ask about
 * later. One list of names and events serves both the constructor, which subscribes to each, and
 * EventNames, which collects the names alone, so the two can't drift apart. An event must be in
 * that list to be noted.
 */
#include "playtest/bus_watch.h"

#include "game/foundation/event_manager.h"
#include "platform/realtime/realtime_client.h"

namespace polvera::playtest {
namespace {

// The visitor is a generic callable because the events need not share one type. The names are
// string literals, which live as long as the program, so the string_views kept from them stay
// valid.
void ForEachBusEvent(auto visit) {
    visit("RaceLoaded", EventManager::OnRaceLoaded);
    visit("CarLoaded", EventManager::OnCarLoaded);
    visit("CinematicFinished", EventManager::OnCinematicFinished);
    visit("RaceStarted", EventManager::OnRaceStarted);
    visit("DriftEnded", EventManager::OnDriftEnded);
    visit("CarCrashed", EventManager::OnCarCrashed);
    visit("CheckPointEntered", EventManager::OnCheckPointEnteredAction);
    visit("SlalomFlagEntered", EventManager::OnSlalomFlagEntered);
    visit("CaptureFlagEntered", EventManager::OnCaptureFlagEntered);
    visit("GameOver", EventManager::OnGameOver);
    visit("MoneyChange", EventManager::OnMoneyChange);
    visit("TireSpend", EventManager::OnTireSpend);
    visit("UpdateTireSliders", EventManager::OnUpdateTireSliders);
    visit("TicketAmountUpdated", EventManager::OnTicketAmountUpdatedAction);
    visit("ItemAddedIntoBasket", EventManager::OnItemAddedIntoBasket);
    visit("ItemPurchased", EventManager::OnItemPurchased);
    visit("InsufficientCardsArePaidWithGold", EventManager::OnInsufficientCardsArePaidWithGold);
    visit("InAppPurchaseHappened", EventManager::OnInAppPurchaseHappened);
    visit("RewardClaimButtonClicked", EventManager::OnRewardClaimButtonClicked);
    visit("ShowPopUp", EventManager::OnShowPopUp);
    visit("ShowDailyRewardClaimPopup", EventManager::OnShowDailyRewardClaimPopup);
    visit("BackButtonClicked", EventManager::OnBackButtonClicked);
    visit("SettingsChanged", EventManager::OnSettingsChanged);
    visit("MainMenuCameraEnableRendering", EventManager::OnMainMenuCameraEnableRendering);
    visit("BackendLogin", EventManager::OnBackendLoginAction);
    visit("Multiplayer_AllPlayersAreConnected", EventManager::OnMultiplayer_AllPlayersAreConnected);
}

}  // namespace

BusWatch::BusWatch() {
    // The handler ignores whatever the event carries and keeps just the name; raising it again
    // changes nothing in the set.
    ForEachBusEvent(
        [this](std::string_view name, auto& event) { event.Add(this, [this, name] { raised.insert(name); }); });
    // A second handler on this event, beside the one that notes its name. A race started without a
    // connection empties the value, so no time from an earlier online race lingers. Forget clears
    // the names but leaves this time.
    EventManager::OnRaceStarted.Add(this, [this] {
        const RealtimeClient& client = RealtimeClient::Get();
        raceStartedAt = client.IsConnected() ? std::optional(client.Time()) : std::nullopt;
    });
}

std::vector<std::string_view> BusWatch::EventNames() {
    std::vector<std::string_view> names;
    ForEachBusEvent([&](std::string_view name, auto&) { names.push_back(name); });
    return names;
}

}  // namespace polvera::playtest
