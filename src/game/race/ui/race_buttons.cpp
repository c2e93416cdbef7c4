/*
 * Turns button presses into calls on the in-game state machine or, online, on the race manager.
 * OnlineRace makes that choice for leaving the race. In the pause menu, Home and Restart act at
 * once outside career; in career they store the wish in wantedActionState and open the warning,
 * and ConfirmWarning carries it out or CancelWarning drops it.
 */
#include "game/race/ui/race_buttons.h"

#include "game/car/camera/vehicle_camera_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_in_game.h"
#include "game/online/multiplayer/rematch_state_action.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/online/realtime_in_race_manager.h"

namespace polvera {
namespace {

// Null for a lone race and also when an online race has no manager, so callers need only one check
// to fall back to the offline way.
RealtimeInRaceManager* OnlineRace() {
    const bool isOnline = GameManager::Instance && GameManager::Instance->isMultiplayer;
    return isOnline ? RealtimeInRaceManager::Instance.Get() : nullptr;
}

}  // namespace

// InGameButtons

void InGameButtons::OnCreate() {
    stateMachine_InGame = GetWithTag("MenuCanvas2D").Get<StateMachine_InGame>();
}

void InGameButtons::ChangeCamera() {
    // Looked up on the first press and kept. If the camera, its parent or the controller is not
    // there yet, the press does nothing and the next one looks again.
    if (!vehicleCameraController) {
        SceneObject* camera = FindWithTag("MainCamera");
        SceneObject* rig = camera ? camera->Parent() : nullptr;
        if (!rig) return;
        vehicleCameraController = rig->Find<VehicleCameraController>();
        if (!vehicleCameraController) return;
    }
    using Mode = VehicleCameraController::Mode;
    VehicleCameraController& controller = *vehicleCameraController;
    controller.mode = controller.mode == Mode::SmoothFollow ? Mode::AttachTo : Mode::SmoothFollow;
}

void InGameButtons::Pause() {
    stateMachine_InGame->ShowPausePanel();
}

void InGameButtons::HomeButtonAction() {
    if (RealtimeInRaceManager* online = OnlineRace()) return online->LeaveRoom();
    stateMachine_InGame->LoadMainMenu();
}

void InGameButtons::MatchmakeButtonAction() {
    if (StateActionManager::Instance) {
        // Queued before the room is left, so the rematch is already waiting when the leaving
        // begins.
        StateActionManager::Instance->AddToActionList(std::make_shared<RematchStateAction>(), false);
    }
    if (RealtimeInRaceManager* online = OnlineRace()) online->LeaveRoom();
}

void InGameButtons::RestartButtonAction() {
    stateMachine_InGame->ReloadSceneFromGameOver();
}

// PauseButtons

void PauseButtons::OnCreate() {
    stateMachine_InGame = GetWithTag("MenuCanvas2D").Get<StateMachine_InGame>();
}

// Fills the online rows with the scores and position of the moment the menu is enabled. Offline it
// hides the rows and leaves the rest alone.
void PauseButtons::OnEnable() {
    SceneObject* rows = multiplayerRivalPanel ? multiplayerRivalPanel->object.Parent() : nullptr;
    SceneObject* block = rows ? rows->Parent() : nullptr;
    RealtimeInRaceManager* online = OnlineRace();
    if (!online) {
        if (rows) rows->SetActive(false);
        return;
    }
    if (block) block->SetActive(true);
    if (rows) rows->SetActive(true);
    // An online race is not run again alone: the rematch is the way.
    if (SceneObject* restart = object.FindChild("Window/Restart Button")) restart->SetActive(false);
    multiplayerRivalPanel->SetUI(online->Rival().PlayerName, online->Rival().InstantScore);
    if (multiplayerLocalPanel) multiplayerLocalPanel->SetUI(Localized("YOU"), online->LocalPlayer().InstantScore);
    if (multiplayerPosition) {
        const int position = online->LocalPlayer().InstantPosition;
        multiplayerPosition->object.SetActive(position == 1 || position == 2);  // none before the first ranking
        multiplayerPosition->SetPosition(position);
    }
}

void PauseButtons::OnFirstFrame() {
    if (!IsCareer() && challangesPanel) challangesPanel->SetActive(false);
    ShowWarningPanel(false);
}

// With no GameManager or no selected track this is false, and the buttons then act without asking.
bool PauseButtons::IsCareer() {
    const GameManager* game = GameManager::Instance.Get();
    const Track_SO* track = game ? game->selectedTrack_SO : nullptr;
    return track && track->gameMode == GameMode::CAREER;
}

void PauseButtons::PutBackTheChallenges() {
    // The cast below relies on this check: only a career track may be treated as a
    // Track_Career_SO, and it also proves that the GameManager and the track exist.
    if (!IsCareer()) return;
    static_cast<const Track_Career_SO&>(*GameManager::Instance->selectedTrack_SO)
        .ResetStatusOfChallangesWhichDidNotReachGameOverToLockedAgain();
}

void PauseButtons::Home() {
    if (!IsCareer()) {
        HomeAction();
        return;
    }
    // Remembered because the warning panel has one confirm button for both wishes.
    wantedActionState = WantedAction::Home;
    ShowWarningPanel(true);
}

void PauseButtons::Restart() {
    if (!IsCareer()) {
        RestartAction();
        return;
    }
    wantedActionState = WantedAction::Restart;
    ShowWarningPanel(true);
}

void PauseButtons::ConfirmWarning() {
    ShowWarningPanel(false);
    switch (wantedActionState) {
        case WantedAction::Restart:
            // Done before the scene is reloaded or left, while the selected track is still the one
            // that was raced.
            PutBackTheChallenges();
            RestartAction();
            break;
        case WantedAction::Home:
            PutBackTheChallenges();
            HomeAction();
            break;
        case WantedAction::None: break;
    }
}

void PauseButtons::CancelWarning() {
    ShowWarningPanel(false);
    // Forgets the wish, so a confirm without a new Home or Restart does nothing.
    wantedActionState = WantedAction::None;
}

void PauseButtons::ShowSettings() {
    stateMachine_InGame->ShowSettingsPanel(true);
}

void PauseButtons::ResumeGame() {
    stateMachine_InGame->HidePausePanel();
}

void PauseButtons::RestartAction() {
    stateMachine_InGame->ReloadSceneFromPause();
}

void PauseButtons::HomeAction() {
    // Leaving from the pause menu happens in mid-race and has its own call, unlike the home button
    // of InGameButtons, which just leaves the room.
    if (RealtimeInRaceManager* online = OnlineRace()) return online->QuitHomeWhileRacing();
    stateMachine_InGame->LoadMainMenu();
}

void PauseButtons::ShowWarningPanel(bool value) {
    if (warningPanel) warningPanel->SetActive(value);
}

}  // namespace polvera
