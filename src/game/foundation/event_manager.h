/*
 * Lets parts of the game announce what happened without knowing who listens. An event is a static
 * member paired with a function that raises it: senders call the function, receivers listen to the
 * member. Being static, the events are shared by the whole program and belong to no scene or
 * object. ShowPopUp is the exception among the functions, as it may hand the request to a queue
 * instead of raising it directly.
 */
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/foundation/enums.h"

namespace polvera {

// Declarations are enough here, because the events carry these types by reference or by pointer. A
// listener that uses the object must include its full header.
class Collider;
class Modification;
class Transform;
struct Base_PopUpEventArgumentsBase;
// The class has to be declared inside its own inline namespace. Declared directly in polvera, it
// would be a second type of the same name, and the plain name would become ambiguous.
inline namespace Torvane {
class VehicleController;
}

/// May be null.
using PopUpArguments = std::shared_ptr<const Base_PopUpEventArgumentsBase>;

/// The event bus. A component subscribes in OnEnable with `Listen(EventManager::OnGameOver, &Mine::Handler)`.
class EventManager {
public:
    // A race

    static inline Event<> OnRaceLoaded;
    static void RaceLoaded() { OnRaceLoaded.Raise(); }

    /// The player's car exists, in the garage or on a track.
    static inline Event<VehicleController&> OnCarLoaded;
    static void CarLoaded(VehicleController& vehicleController) { OnCarLoaded.Raise(vehicleController); }

    static inline Event<> OnCinematicFinished;
    static void CinematicFinished() { OnCinematicFinished.Raise(); }

    static inline Event<> OnRaceStarted;
    static void RaceStarted() { OnRaceStarted.Raise(); }

    // Serves both outcomes, so a listener has to test the bool before it makes use of the score.
    static inline Event<bool, int> OnDriftEnded;
    static void DriftEnded(bool success, int instantScore) { OnDriftEnded.Raise(success, instantScore); }

    static inline Event<> OnCarCrashed;
    static void CarCrashed() { OnCarCrashed.Raise(); }

    static inline Event<int> OnCheckPointEnteredAction;
    static void CheckPointEntered(int checkPointIndex) { OnCheckPointEnteredAction.Raise(checkPointIndex); }

    // The gate comes first and the collider second. The capture flag event below passes the gate
    // alone.
    static inline Event<Transform&, Collider&> OnSlalomFlagEntered;
    static void SlalomFlagEntered(Transform& gateTransform, Collider& col) {
        OnSlalomFlagEntered.Raise(gateTransform, col);
    }

    static inline Event<Transform&> OnCaptureFlagEntered;
    static void CaptureFlagEntered(Transform& gateTransform) { OnCaptureFlagEntered.Raise(gateTransform); }

    // Outcome and reason travel separately and nothing here compares them, so the sender must pass
    // a pair that agrees, such as true with YouWin.
    static inline Event<bool, RaceFinishDetail> OnGameOver;
    static void GameOver(bool isGameFinishedSuccessfully, RaceFinishDetail raceFinishDetail) {
        OnGameOver.Raise(isGameFinishedSuccessfully, raceFinishDetail);
    }

    // Balances and purchases

    static inline Event<int, CurrencyInGame> OnMoneyChange;
    static void MoneyChange(int totalValue, CurrencyInGame currency) { OnMoneyChange.Raise(totalValue, currency); }

    /// A race that costs tyres is starting.
    static inline Event<RaceType> OnTireSpend;
    // Passes the race type, not a number of tyres; what each type costs is in
    // GameConstants::raceAndTireDict.
    static void TireSpend(RaceType raceType) { OnTireSpend.Raise(raceType); }

    // Brings no amount, so a listener has to fetch the current one itself.
    static inline Event<> OnUpdateTireSliders;
    static void UpdateTireSliders() { OnUpdateTireSliders.Raise(); }

    /// -1 when the backend could not be asked.
    static inline Event<int> OnTicketAmountUpdatedAction;
    // A listener must test for -1 before it shows the number or reckons with it.
    static void TicketAmountUpdated(int ticketAmount) { OnTicketAmountUpdatedAction.Raise(ticketAmount); }

    static inline Event<Modification&> OnItemAddedIntoBasket;
    static void ItemAddedIntoBasket(Modification& selectedModification) {
        OnItemAddedIntoBasket.Raise(selectedModification);
    }

    static inline Event<> OnItemPurchased;
    static void ItemPurchased() { OnItemPurchased.Raise(); }

    static inline Event<bool, int> OnInsufficientCardsArePaidWithGold;
    static void InsufficientCardsArePaidWithGold(bool isItPaid, int goldPaid) {
        OnInsufficientCardsArePaidWithGold.Raise(isItPaid, goldPaid);
    }

    static inline Event<> OnInAppPurchaseHappened;
    static void InAppPurchaseHappened() { OnInAppPurchaseHappened.Raise(); }

    static inline Event<> OnRewardClaimButtonClicked;
    static void RewardClaimButtonClicked() { OnRewardClaimButtonClicked.Raise(); }

    // The menus

    static inline Event<PopUpType, const PopUpArguments&> OnShowPopUp;
    /// While the post-menu queue runs, a request waits its turn there. With no popup listening it is dropped.
    static void ShowPopUp(PopUpType popUpType, const PopUpArguments& arguments = {},
                          bool isCalledFromStateAction = false);

    // Raised directly, past the queue that ShowPopUp may use. The arguments have no default here,
    // so a caller with none to give must pass a null pointer.
    static inline Event<PopUpType, const PopUpArguments&> OnShowDailyRewardClaimPopup;
    static void ShowDailyRewardClaimPopup(PopUpType popUpType, const PopUpArguments& arguments) {
        OnShowDailyRewardClaimPopup.Raise(popUpType, arguments);
    }

    static inline Event<> OnBackButtonClicked;
    static void BackButtonClicked() { OnBackButtonClicked.Raise(); }

    // Does not say which setting changed, so a listener reads again those it depends on.
    static inline Event<> OnSettingsChanged;
    static void SettingsChanged() { OnSettingsChanged.Raise(); }

    static inline Event<> OnMainMenuCameraEnableRendering;
    static void MainMenuCameraEnableRendering() { OnMainMenuCameraEnableRendering.Raise(); }

    // Online

    static inline Event<bool> OnBackendLoginAction;
    static void BackendLogin(bool isLoginSuccessful) { OnBackendLoginAction.Raise(isLoginSuccessful); }

    static inline Event<> OnMultiplayer_AllPlayersAreConnected;
    static void Multiplayer_AllPlayersAreConnected() { OnMultiplayer_AllPlayersAreConnected.Raise(); }
};

}  // namespace polvera
