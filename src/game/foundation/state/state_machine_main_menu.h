#pragma once

#include <map>

#include "game/foundation/enums.h"
#include "game/foundation/state/state_machine_base.h"
#include "game/ui/i_panel.h"

namespace polvera {

class CarSelector;
class InAppPanelController;
class MainMenuCamera;
class ModificationSelector;
class Toggle;

/// A tab of the store.
struct InAppPanelAndToggles {
    Ref<InAppPanelController> panel;
    Ref<Toggle> toggle;
};

/// Decides which full-screen panel of the menu is shown and which overlay is open above it.
class StateMachine_MainMenu : public StateMachine_BASE {
public:
    /// The full-screen panels, and the leaderboard, pilot and cards overlays.
    std::map<MainMenuStates, I_Panel> statePanelsDict;
    std::map<MainMenuStates, InAppPanelAndToggles> inAppStatePanelsDict;
    Ref<MainMenuCamera> mainMenuCamera;
    /// Activated on creation, which puts the car in the garage.
    Ref<SceneObject> carCreator;
    Ref<SceneObject> tireBuyPanel;
    /// The store.
    Ref<SceneObject> inAppPanel;
    Ref<CarSelector> carSelector;
    /// Taken from the Mods panel when not set.
    Ref<ModificationSelector> modificationSelector;

    MainMenuStates currentState = MainMenuStates::Car_Select;
    MainMenuStates CurrentOverlayPanelState() const { return currentOverlayPanelState; }
    /// Throws, naming the state, when the scene has no panel for it.
    I_Panel& PanelOf(MainMenuStates state);

    // Full-screen panels. All but HomeAction make the button sound.

    void HomeAction();
    void HomeButton_Action();
    void Play_Panel_Action();
    void GameTypeButton_Action();
    void SelectSeason_Action();
    void SeasonTrackSelect_Action() { Open(MainMenuStates::SelectSeasonTrack); }
    void TrackListButton_Action() { Open(MainMenuStates::TrackList); }
    void TracksButton_Action() { Open(MainMenuStates::Track_Select); }
    void SeasonTracksButton_Action() { Open(MainMenuStates::Track_Select); }
    void Multiplayer_Panel_Action() { Open(MainMenuStates::Multiplayer); }
    void DailyGoals_Panel_Action() { Open(MainMenuStates::DailyGoals); }
    void SettingsButton_Action() { Open(MainMenuStates::Settings); }
    void SpecialDelivery_Action() { Open(MainMenuStates::SpecialDelivery); }
    void DailyReward_Action() { Open(MainMenuStates::DailyReward); }
    void FreeRewardsPanel_Action(bool = true) { Open(MainMenuStates::Free_Rewards); }
    void Tune_Action();
    /// Asks first when that would leave something chosen but not paid for.
    void GarageButton_Action();
    void ModificationMainPage();
    void BackFromGameTypes();
    void GoToPreviousPage();

    // Overlays

    void Leaderboard_Action(bool value) { ShowOverlay(MainMenuStates::Leaderboard, value); }
    void Pilot_Action(bool value) { ShowOverlay(MainMenuStates::Pilot, value); }
    void Cards_Action(bool value) { ShowOverlay(MainMenuStates::Cards, value); }
    void TireBuyPanel_Action(bool value);
    void ShowSettingsPanel(bool value) override;
    void ReplaySharePanel_Action(bool value) { DealWithOverlayPanels(MainMenuStates::ReplayShare, value); }
    /// Only notes which overlay is open.
    void DealWithOverlayPanels(MainMenuStates state, bool isOpen);

    // The store

    static constexpr int kNoFocus = -1;

    void InApp_Money_Action() { OpenStoreTab(MainMenuStates::InAppMoney); }
    void InApp_Ticket_Action() { OpenStoreTab(MainMenuStates::InAppTicket); }
    void InApp_Gold_Action() { OpenStoreTab(MainMenuStates::InAppGold); }
    void InApp_CardPacks_Action() { OpenStoreTab(MainMenuStates::InAppCardPacks); }
    void InApp_CarBundles_Action(int focusOnItem) { OpenStoreTab(MainMenuStates::InAppCarBundles, focusOnItem); }
    void InApp_Misc_Action() { OpenStoreTab(MainMenuStates::InAppMisc); }
    /// Shows the tab, silently and without noting it as the overlay.
    void InAppButton_Action(MainMenuStates state, int focusOnItemIndex);
    void InAppClose();

private:
    void OnCreate() override;

    void ActivatePanel(MainMenuStates state);
    void Open(MainMenuStates state);
    void CloseAllMainMenuPanels();
    /// True if it has asked.
    bool AskAboutUnpaidChoices();
    ModificationSelector& ModificationPage();
    void ShowOverlay(MainMenuStates state, bool value);
    void OpenStoreTab(MainMenuStates state, int focusOnItemIndex = kNoFocus);
    void CloseAllInAppPanels();

    MainMenuStates currentOverlayPanelState = MainMenuStates::None;
};

}  // namespace polvera
