/*
 * Drives the multiplayer screen through its three states by switching panels, labels and the
 * spinning wheel. The search itself belongs to Realtime_MainMenuManager: this code passes it the
 * race type and the start command, and offers methods that display its progress. Every referenced
 * object may be missing, and its step is then skipped. The last class handles the screen being
 * closed.
 */
#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"

#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/online/pilot_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {
namespace {

void ShowObject(const Ref<SceneObject>& shown, bool value) {
    if (shown) shown->SetActive(value);
}

}  // namespace

Realtime_MainMenuManager* MultiplayerMenu_UI_Manager::Lobby() const {
    // Searched from the root on each call and null when the scene has no lobby, so callers test
    // it.
    return object.Root().Find<Realtime_MainMenuManager>();
}

void MultiplayerMenu_UI_Manager::Init() {
    ShowSelectRaceType();
    ShowObject(searchRivalInfoPanel, false);
    ShowObject(playerVsRival, false);
    ShowObject(panelToStopLeavingWhenRivalIsFound, false);
}

void MultiplayerMenu_UI_Manager::ShowSelectRaceType() {
    SearchRivalButtonSetActive(false);
    ShowObject(searchRivalInfoPanel, false);
    ShowObject(leaderboard, false);
    // Also sends the message that closes the wait popup, in case one is still up from a connection
    // attempt.
    CheckingConnectionPanel(false);
    StopSpinning();
    ShowPanel(MultiplayerPanelStates::SelectRaceMode);
}

void MultiplayerMenu_UI_Manager::ShowFindRivalPanel(int _selectedRaceType) {
    SetPilotStats();
    SearchRivalButtonSetActive(true);
    SearchRivalButtonInteractable(true);
    selectedRaceType = RaceType(_selectedRaceType);
    // The lobby keeps its own copy of the race type and has to be told before InitMutiplayer
    // starts it.
    if (Realtime_MainMenuManager* lobby = Lobby()) lobby->SelectedRaceType(selectedRaceType);
    ShowPanel(MultiplayerPanelStates::FindRival);
    SetRaceTypeIndicator(selectedRaceType);
    ShowObject(leaderboard, true);
}

void MultiplayerMenu_UI_Manager::InitMutiplayer() {
    if (Realtime_MainMenuManager* lobby = Lobby()) lobby->Init();
}

void MultiplayerMenu_UI_Manager::ShowPanel(MultiplayerPanelStates state) {
    // The state is recorded even if the map has no panel for it; in that case all the panels
    // listed are hidden.
    multiplayerPanelStates = state;
    for (auto& [each, panel] : multiplayerStatePanelsDict) {
        if (panel) panel->SetActive(each == state);
    }
}

void MultiplayerMenu_UI_Manager::SetPilotStats() {
    const PilotManager* pilot = PilotManager::Instance.Get();
    if (!pilot) return;
    if (winTxt) winTxt->text = std::to_string(pilot->Win);
    if (loseTxt) loseTxt->text = std::to_string(pilot->Lose);
    if (winLoseRatioTxt) winLoseRatioTxt->text = fmt::format("{:.2f}", pilot->WinLoseRatio);
    if (pilotNameTxt) pilotNameTxt->text = pilot->PilotName();
}

void MultiplayerMenu_UI_Manager::SetRaceTypeIndicator(RaceType raceType) {
    if (!SelectedRaceTypeIndicator || !GameConstants::Instance) return;
    const auto& types = GameConstants::Instance->raceTypeDict;
    const auto found = types.find(raceType);
    // A race type without an entry leaves the badge as it was.
    if (found == types.end()) return;
    SceneObject& badge = SelectedRaceTypeIndicator->object;
    if (SceneObject* header = badge.FindChild("Header Text")) {
        if (auto* text = header->Find<Label>()) text->text = Localized(found->second.name);
    }
    if (SceneObject* icon = badge.FindChild("Icon")) {
        if (auto* image = icon->Find<Image>()) image->sprite = found->second.icon;
    }
    SelectedRaceTypeIndicator->sprite = found->second.gradientMat;
}

void MultiplayerMenu_UI_Manager::SearchingForRival() {
    SearchRivalButtonInteractable(false);
    ShowObject(leaderboard, false);
    ShowObject(searchRivalInfoPanel, true);
    ShowObject(playerVsRival, false);
    ShowObject(spinWheel, true);
    // Ends a wheel routine left from an earlier search before the new one takes the current
    // number; otherwise two would turn the wheel at double speed.
    StopSpinning();
    StartRoutine(SpinWheel(spinNumber));
    if (informationTxt) informationTxt->text = Localized("LOOKING_FOR_RIVAL");
}

// Runs while its number is the current one: started with 3, it ends once StopSpinning makes it 4.
// At -10 degrees a frame, a full turn takes 36 frames.
Routine MultiplayerMenu_UI_Manager::SpinWheel(int spin) {
    while (spin == spinNumber) {
        co_yield EndOfFrame;
        // Checked again after the wait, because the search may have stopped or the wheel may have
        // gone during the frame.
        if (spin != spinNumber || !spinWheel) co_return;
        Transform& wheel = spinWheel->transform;
        wheel.SetLocalRotation(wheel.LocalRotation() * Euler(0, 0, kSpinStep));
    }
}

void MultiplayerMenu_UI_Manager::ShowRivalFoundPanel(const std::string& _rivalName) {
    // Blocks the way out first, then swaps the wheel for the rival's name.
    PanelToStopLeavingWhenRivalIsFound(true);
    ShowObject(playerVsRival, true);
    if (informationTxt) informationTxt->text = Localized("RIVAL_FOUND");
    // A name that another player chose is shown as it stands, markup and all.
    if (rivalNameTxt) rivalNameTxt->text = Label::Literal(Strings::ShortenUsername(_rivalName));
    ShowObject(spinWheel, false);
    StopSpinning();
    // Set directly and not through ShowPanel, which would hide the FindRival panel; the panels
    // therefore stay as they are.
    multiplayerPanelStates = MultiplayerPanelStates::RivalFound;
}

void MultiplayerMenu_UI_Manager::SetCountDownText(int countDown) {
    if (informationTxt) {
        // The translated text holds the placeholder XX, so each language can put the number where
        // it belongs: with 3, "XX" becomes "3".
        informationTxt->text = Strings::ReplaceAll(Localized("STARTING_IN_XX"), "XX", std::to_string(countDown));
    }
}

void MultiplayerMenu_UI_Manager::SearchRivalButtonInteractable(bool interactable) {
    if (searchRival) searchRival->interactable = interactable;
}

void MultiplayerMenu_UI_Manager::SearchRivalButtonSetActive(bool active) {
    if (searchRival) searchRival->object.SetActive(active);
}

void MultiplayerMenu_UI_Manager::PanelToStopLeavingWhenRivalIsFound(bool setActive) {
    ShowObject(panelToStopLeavingWhenRivalIsFound, setActive);
}

void MultiplayerMenu_UI_Manager::CheckingConnectionPanel(bool activate) {
    // The flag is inverted, as the message says whether to close the popup.
    EventManager::ShowPopUp(PopUpType::WaitPanel, std::make_shared<PopUpWaitPanelMessage>(!activate));
}

void MultiplayerPanel_OnDisable::OnCreate() {
    // A reference that is already set is kept; the search is only a fallback.
    if (!realtime_MainMenuManager) realtime_MainMenuManager = object.Root().Find<Realtime_MainMenuManager>();
}

void MultiplayerPanel_OnDisable::OnDisable() {
    // Once a rival is found, the connection and the selected track are left alone when the screen
    // closes. Before that, both are dropped, so a cancelled search leaves no track selected.
    if (!realtime_MainMenuManager || realtime_MainMenuManager->RivalFound()) return;
    realtime_MainMenuManager->DisconnectFromRealtime();
    if (GameManager::Instance) GameManager::Instance->selectedTrack_SO = nullptr;
}

}  // namespace polvera
