/*
 * Moves the player between the menu's pages, overlays and store tabs. A full-screen page goes
 * through ActivatePanel, which closes the other mapped panels and records currentState; that state
 * later decides where the camera looks, what going back means and whether unpaid choices must be
 * settled. Overlays are recorded separately in currentOverlayPanelState, so opening one leaves the
 * page beneath it unchanged. Store tabs share one window and count as overlays when opened through
 * OpenStoreTab.
 */
#include "game/foundation/state/state_machine_main_menu.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/ui/toggle.h"
#include "game/car/audio/audio_manager.h"
#include "game/car/camera/main_menu_camera.h"
#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/store/in_app_panel_controller.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/garage/car_selector.h"
#include "game/garage/mod_receipt_manager.h"
#include "game/garage/modification_selector.h"
#include "game/ui/back_buttons.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {
namespace {

constexpr char kPlayMenuAdvertCode[] = "121";
constexpr char kSeasonListAdvertCode[] = "122";

void PlayButtonSound() {
    AudioManager::Instance->PlayButtonSFX();
}

}  // namespace

void StateMachine_MainMenu::OnCreate() {
    carCreator->SetActive(true);
}

I_Panel& StateMachine_MainMenu::PanelOf(MainMenuStates state) {
    const auto found = statePanelsDict.find(state);
    if (found == statePanelsDict.end()) {
        throw std::runtime_error(fmt::format("the menu has no panel for {}", EnumName(state)));
    }
    return found->second;
}

// Full-screen panels

void StateMachine_MainMenu::ActivatePanel(MainMenuStates state) {
    // Looked up first, so that a missing panel throws while the old page is still showing and
    // currentState is unchanged.
    I_Panel& panel = PanelOf(state);
    // Set before ShowPanel, so that code run by the panel's appearance already reads the new
    // state.
    currentState = state;
    CloseAllMainMenuPanels();
    panel.ShowPanel(true);
}

void StateMachine_MainMenu::Open(MainMenuStates state) {
    ActivatePanel(state);
    PlayButtonSound();
}

void StateMachine_MainMenu::CloseAllMainMenuPanels() {
    // Walks this map alone, which includes the leaderboard, pilot and cards overlays. The tyre
    // panel and the store window are separate objects and are not switched here.
    for (auto& [state, panel] : statePanelsDict) panel.ShowPanel(false);
}

void StateMachine_MainMenu::HomeAction() {
    // Going home also leaves the realtime connection, whichever page the player comes from.
    RealtimeClient::Get().Disconnect();
    ActivatePanel(MainMenuStates::MainMenu);
    carSelector->ShowSpecSliders(false);
    // By now currentState is MainMenu, so the camera gets the target of the new page and not of
    // the one just left.
    mainMenuCamera->SetCameraTarget(currentState);
}

void StateMachine_MainMenu::HomeButton_Action() {
    HomeAction();
    PlayButtonSound();
}

void StateMachine_MainMenu::Play_Panel_Action() {
    // Entering the play menu drops an earlier multiplayer choice.
    GameManager::Instance->isMultiplayer = false;
    carSelector->ShowSpecSliders(false);
    Open(MainMenuStates::PlayMenu);
    AdvertCodeQueue::Instance->Push(kPlayMenuAdvertCode);
}

void StateMachine_MainMenu::GameTypeButton_Action() {
    Open(MainMenuStates::GameTypeSelect);
    // The mode follows the route taken: this page sets QuickStart, while SelectSeason_Action sets
    // Career.
    ChannelBridge::Instance()->modeId = PlayMode::QuickStart;
}

void StateMachine_MainMenu::SelectSeason_Action() {
    Open(MainMenuStates::SelectSeason);
    AdvertCodeQueue::Instance->Push(kSeasonListAdvertCode);
    ChannelBridge::Instance()->modeId = PlayMode::Career;
}

void StateMachine_MainMenu::Tune_Action() {
    Open(MainMenuStates::Tune);
    mainMenuCamera->SetCameraTarget(Mods::Suspension);
}

void StateMachine_MainMenu::GarageButton_Action() {
    PlayButtonSound();
    // Must come before ActivatePanel, because the question depends on the page being left. The
    // sound has been played already, so the tap is heard even when the player is held back, and
    // ActivatePanel is used in place of Open to avoid a second one.
    if (AskAboutUnpaidChoices()) return;
    ActivatePanel(MainMenuStates::Car_Select);
    carSelector->HandleCarAndScreen();
    carSelector->ShowSpecSliders(true);
    mainMenuCamera->SetCameraTarget(currentState);
}

bool StateMachine_MainMenu::AskAboutUnpaidChoices() {
    // Two places can hold unpaid choices: the basket of the modification pages and the purchase
    // button of the tune page. Elsewhere the answer is false and the garage opens directly.
    if (currentState == MainMenuStates::SelectMods || currentState == MainMenuStates::DetailMod) {
        auto& basket = ModificationPage()
                           .object.Child("Right Receipt Panel/Scroll View/Viewport/Content")
                           .Get<ModReceiptManager>();
        if (basket.IsBasketEmpty()) return false;
        basket.PopUpExitWithoutBuying();
        return true;
    }
    if (currentState == MainMenuStates::Tune) {
        auto& back = PanelOf(MainMenuStates::Tune).GetPanelGameObject().Child("Back Button").Get<BackButton_Tune>();
        if (!back.IsPurchaseButtonActive()) return false;
        // The back button's own action handles the unsaved tuning, so leaving for the garage is
        // treated like leaving by that button.
        back.BackButtonAction();
        return true;
    }
    return false;
}

ModificationSelector& StateMachine_MainMenu::ModificationPage() {
    if (!modificationSelector) {
        modificationSelector = PanelOf(MainMenuStates::Mods).GetPanelGameObject().Get<ModificationSelector>();
    }
    return *modificationSelector;
}

void StateMachine_MainMenu::ModificationMainPage() {
    // Fetched before anything is closed, as the lookup throws when there is no Mods panel.
    ModificationSelector& page = ModificationPage();
    CloseAllMainMenuPanels();
    page.CloseAllModsPanels();
    currentState = MainMenuStates::Mods;  // what the page sees while it is being enabled
    PanelOf(MainMenuStates::Mods).ShowPanel(true);
    // SelectMods is a step inside the Mods panel, and it is the state that GoToPreviousPage and
    // AskAboutUnpaidChoices test for.
    currentState = MainMenuStates::SelectMods;
    page.ShowModSelectPanel();
    PlayButtonSound();
}

void StateMachine_MainMenu::BackFromGameTypes() {
    // Forgets the chosen track, so that the play menu starts without one.
    GameManager::Instance->selectedTrack_SO = nullptr;
    Play_Panel_Action();
}

void StateMachine_MainMenu::GoToPreviousPage() {
    // From the selection page or the track list, back means home; from a single modification it
    // means the selection page. Other states ignore the call.
    if (currentState == MainMenuStates::SelectMods || currentState == MainMenuStates::TrackList) {
        HomeButton_Action();
    } else if (currentState == MainMenuStates::DetailMod) {
        mainMenuCamera->SetCameraTarget(Mods::Color);
        ModificationMainPage();
    }
}

// Overlays

void StateMachine_MainMenu::DealWithOverlayPanels(MainMenuStates state, bool isOpen) {
    // Closing gives None whichever state is passed, as one overlay is tracked at a time.
    currentOverlayPanelState = isOpen ? state : MainMenuStates::None;
}

void StateMachine_MainMenu::ShowOverlay(MainMenuStates state, bool value) {
    PanelOf(state).ShowPanel(value);
    DealWithOverlayPanels(state, value);
    PlayButtonSound();
}

void StateMachine_MainMenu::TireBuyPanel_Action(bool value) {
    tireBuyPanel->SetActive(value);
    DealWithOverlayPanels(MainMenuStates::TireBuy, value);
    PlayButtonSound();
}

void StateMachine_MainMenu::ShowSettingsPanel(bool value) {
    PlayButtonSound();
    GameSettings& settings = *GameManager::Instance->gameSettings;
    // The settings object is switched on before its page is opened. Closing needs no more than
    // switching the object off.
    settings.object.SetActive(value);
    if (value) settings.ShowSettingsPanel();
    DealWithOverlayPanels(MainMenuStates::Settings, value);
}

// The store

void StateMachine_MainMenu::InAppButton_Action(MainMenuStates state, int focusOnItemIndex) {
    // at() throws for a state that is no store tab, before the window has been opened.
    const InAppPanelAndToggles& tab = inAppStatePanelsDict.at(state);
    inAppPanel->SetActive(true);
    CloseAllInAppPanels();
    tab.toggle->SetOnWithoutNotify(true);  // a tab that the player taps has been heard already
    tab.panel->InitInAppPanel(focusOnItemIndex);
}

void StateMachine_MainMenu::OpenStoreTab(MainMenuStates state, int focusOnItemIndex) {
    InAppButton_Action(state, focusOnItemIndex);
    // Has to follow InAppButton_Action, which resets the overlay to None while closing the other
    // tabs.
    currentOverlayPanelState = state;
    PlayButtonSound();
}

void StateMachine_MainMenu::CloseAllInAppPanels() {
    for (const auto& [state, tab] : inAppStatePanelsDict) tab.panel->object.SetActive(false);
    currentOverlayPanelState = MainMenuStates::None;
}

void StateMachine_MainMenu::InAppClose() {
    PlayButtonSound();
    CloseAllInAppPanels();
    inAppPanel->SetActive(false);
}

}  // namespace polvera
