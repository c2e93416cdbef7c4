/*
 * Turns a press of the back key into the step that the shown screen needs. The base class listens
 * for the event once enabled and calls the virtual step; derived classes pass it to the menu's
 * state machine, which they reach through a lazily filled reference, or to a manager of their own.
 * The multiplayer page picks its step by the panel that shows, and the tune page may ask through a
 * popup before it drops the choice and returns to the garage.
 */
#include "game/ui/back_buttons.h"

#include "engine/ui/button.h"
#include "game/economy/daily_reward/daily_reward_timer.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/car_selector.h"
#include "game/garage/mod_receipt_manager.h"
#include "game/garage/tune_selector.h"
#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/race/ui/race_buttons.h"
#include "game/ui/popups/message_pop_ups.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

void AskToLeaveWithoutBuying(std::function<void()> onConfirm) {
    EventManager::ShowPopUp(PopUpType::ConfirmExit,
                            std::make_shared<PopUpBasicArguments>(Localized("CONFIRM_MODIFICATION_EXIT_POPUP_MESSAGE"),
                                                                  std::move(onConfirm)));
}

void BackButton_Base::OnEnable() {
    Listen(EventManager::OnBackButtonClicked, [this] {
        // While the tutorial leads the player through the menu, the key asks to skip it (TutorialUIManager) rather
        // than leave the screen that the current step points into.
        const GameManager* game = GameManager::Instance.Get();
        // Both conditions must hold, so with the tutorial on the key still works outside the menu
        // scene. Without a GameManager the step runs as well.
        if (game && game->isTutorialOn && GameManager::IsMenuScene()) return;
        BackButtonAction();
    });
}

// A handler without a step of its own leaves the screen as it is.
void BackButton_Base::BackButtonAction() {}

StateMachine_MainMenu& BackButton_Base::Menu() {
    // Looked up once and then kept. The result is dereferenced, so the tagged object must exist by
    // the first call.
    if (!stateMachine_MainMenu) stateMachine_MainMenu = GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>();
    return *stateMachine_MainMenu;
}

void BackButton_Cards::BackButtonAction() {
    Menu().Cards_Action(false);
}

void BackButton_CarSelect::BackButtonAction() {
    carSelector->BackButton();
}

void BackButton_CrateRoom::OnEnable() {
    // Needed because this override replaces the base one: without it the back key would not reach
    // this screen.
    BackButton_Base::OnEnable();
    Listen(EventManager::OnRewardClaimButtonClicked, [this] { isRewardClaimPopUpActive = false; });
}

void BackButton_CrateRoom::BackButtonAction() {
    if (!isRewardClaimPopUpActive) Menu().HomeButton_Action();
}

void BackButton_DailyGoals::BackButtonAction() {
    Menu().HomeButton_Action();
}

void BackButton_DailyReward::BackButtonAction() {
    dailyRewardTimer->BackButtonAction();
}

void BackButton_FreeRewards::BackButtonAction() {
    Menu().HomeButton_Action();
}

void BackButton_InApp::BackButtonAction() {
    Menu().InAppClose();
}

void BackButton_Language::BackButtonAction() {
    if (!languageManager->isFirstTime) languageManager->BackButton_Action();
}

void BackButton_Leaderboard::BackButtonAction() {
    Menu().Leaderboard_Action(false);
}

void BackButton_Multiplayer::OnCreate() {
    if (!realtime_MainMenuManager) realtime_MainMenuManager = object.Root().Find<Realtime_MainMenuManager>();
}

void BackButton_Multiplayer::BackButtonAction() {
    // Runs before the panel state is looked at, so the manager hears of the press even in states
    // where the screen stays.
    if (realtime_MainMenuManager) realtime_MainMenuManager->ClickOnBack();
    using enum MultiplayerMenu_UI_Manager::MultiplayerPanelStates;
    switch (multiplayerMenu_UI_Manager->multiplayerPanelStates) {
        case FindRival: multiplayerMenu_UI_Manager->ShowSelectRaceType(); break;
        case SelectRaceMode: Menu().Play_Panel_Action(); break;
        default: return;  // the race is about to load
    }
    // Reached from the two handled states only. The default case returns earlier and so keeps the
    // track for the race.
    GameManager::Instance->selectedTrack_SO = nullptr;
}

void BackButton_PauseMenu::BackButtonAction() {
    pauseButtons->ResumeGame();
}

void BackButton_Pilot::BackButtonAction() {
    Menu().Pilot_Action(false);
}

void BackButton_PlayPanel::BackButtonAction() {
    Menu().HomeButton_Action();
}

void BackButton_QP_GameTypes::BackButtonAction() {
    Menu().BackFromGameTypes();
}

void BackButton_QP_TrackList::BackButtonAction() {
    Menu().GameTypeButton_Action();
}

// As its close button does, which also hands the post-menu queue on: closing alone would leave the queue waiting.
void BackButton_RewardMessage::BackButtonAction() {
    if (popUpRewardMessage->cancelButton) return popUpRewardMessage->cancelButton->onClick.Invoke();
    popUpRewardMessage->ClosePopUp();
}

void BackButton_Settings::BackButtonAction() {
    gameSettings->Save();
    gameSettings->Close();
}

void BackButton_TireBuy::BackButtonAction() {
    Menu().TireBuyPanel_Action(false);
}

void BackButton_Modification::BackButtonAction() {
    modReceiptManager->BackButtonAction();
}

bool BackButton_Tune::IsPurchaseButtonActive() const {
    // A visible but greyed-out button, or an enabled one on a hidden object, counts as nothing
    // left to buy.
    return purchaseButton->interactable && purchaseButton->object.IsActive();
}

void BackButton_Tune::BackButtonAction() {
    if (IsPurchaseButtonActive()) {
        // The answer comes after this method has returned, so WhileAlive ties the callback to this
        // component, whose members it uses.
        AskToLeaveWithoutBuying(WhileAlive(this, [this] { ConfirmAndExitWithoutBuyingTune(); }));
    } else {
        ConfirmAndExitWithoutBuyingTune();
    }
}

void BackButton_Tune::ConfirmAndExitWithoutBuyingTune() {
    // The selector is optional; where it is set, the unpaid choice is dropped before the garage
    // opens.
    if (tuneSelector) tuneSelector->DiscardSelectedButNotBoughtTuneAndSwitchBackToSavedOne();
    // The saved tune is bought, so nothing is left to ask about on the way out.
    purchaseButton->object.SetActive(false);
    Menu().GarageButton_Action();
}

}  // namespace polvera
