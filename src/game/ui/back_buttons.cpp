#include "game/ui/back_buttons.h"

#include "engine/ui/button.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/tune_selector.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

void AskToLeaveWithoutBuying(std::function<void()> onConfirm) {
    EventManager::ShowPopUp(PopUpType::ConfirmExit,
                            std::make_shared<PopUpBasicArguments>(Localized("CONFIRM_MODIFICATION_EXIT_POPUP_MESSAGE"),
                                                                  std::move(onConfirm)));
}

void BackButton_Base::OnEnable() {
    Listen(EventManager::OnBackButtonClicked, &BackButton_Base::BackButtonAction);
}

StateMachine_MainMenu& BackButton_Base::Menu() {
    return GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>();
}

void BackButton_Cards::BackButtonAction() {
    Menu().Cards_Action(false);
}

bool BackButton_Tune::IsPurchaseButtonActive() const {
    return purchaseButton->interactable && purchaseButton->object.IsActive();
}

void BackButton_Tune::BackButtonAction() {
    if (IsPurchaseButtonActive()) {
        AskToLeaveWithoutBuying(WhileAlive(this, [this] { ConfirmAndExitWithoutBuyingTune(); }));
    } else {
        ConfirmAndExitWithoutBuyingTune();
    }
}

void BackButton_Tune::ConfirmAndExitWithoutBuyingTune() {
    if (tuneSelector) tuneSelector->DiscardSelectedButNotBoughtTuneAndSwitchBackToSavedOne();
    // The saved tune is bought, so nothing is left to ask about on the way out.
    purchaseButton->object.SetActive(false);
    Menu().GarageButton_Action();
}

}  // namespace polvera
