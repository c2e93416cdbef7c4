/*
 * Fills message popups from their typed requests and wires their buttons. A request is read, its
 * texts and pictures are put in place, and the button actions are set with HandOver last. The info
 * and wait popups can also be closed by a request. The quit popup stands apart: it switches its
 * panel directly and plays its own sounds.
 */
#include "game/ui/popups/message_pop_ups.h"

#include "engine/engine.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/garage/car_selector.h"

namespace polvera {

void PopUp_ConfirmExit::OnRequest(const PopUpArguments& arguments) {
    const auto& request = Read<PopUpBasicArguments>(arguments);
    PlayWarningSound();
    ShowPopUp();
    messageText->text = request.message;
    ok_button_text->text = Localized("NO");
    cancel_button_text->text = Localized("YES");
    SetActions(confirmButton, {request.confirmAction, HandOver});
    SetActions(cancelButton, {request.cancelAction, HandOver});
}

void PopUp_InfoMessage::OnRequest(const PopUpArguments& arguments) {
    const auto& request = Read<PopUpInfoMessage>(arguments);
    if (request.closePopUp) return ClosePopUp();

    PlayWarningSound();
    headerText->text = request.header;
    messageText->text = request.message;
    confirmButtonText->text = request.confirmButtonText.empty() ? Localized("OK") : request.confirmButtonText;
    ShowButtons(request);
    SetActions(confirmButton, {request.confirmAction, HandOver});
    SetActions(cancelButton, {request.cancelAction, HandOver});
    SetActions(denyButton, {HandOver});
    ShowPopUp();
}

void PopUp_InfoMessage::ShowButtons(const PopUpInfoMessage& request) {
    // Hidden buttons are searched too, since an earlier request may have switched them off and
    // this one may need them back.
    for (Button* button : object.FindAllInChildren<Button>(Inactive::Include)) {
        if (button->object.name != "Cancel Button") button->object.SetActive(!request.hideButtons);
    }
    // Must follow the loop, which may show the deny button: with both flags false the loop
    // switches it on and this line hides it again.
    if (!request.showCancelButton) denyButton->object.SetActive(false);
}

void PopUp_RewardMessage::OnCreate() {
    PopUpClass::OnCreate();
    // Kept before a request can tint the mascot, so that a later one with kOwnColor gets the first
    // colour back.
    originalMascotColor = mascot->color;
}

void PopUp_RewardMessage::OnRequest(const PopUpArguments& arguments) {
    const auto& request = Read<PopUpRewardMessage>(arguments);
    ShowPopUp();
    messageText->text = request.infoString;
    bigImage->sprite = request.bigImageSprite;
    smallImage->sprite = request.smallImageSprite;
    smallImage->object.SetActive(request.smallImageSprite != nullptr);
    mascot->color = request.mascotColor == PopUpRewardMessage::kOwnColor ? originalMascotColor : request.mascotColor;
    // The car is dealt with before the queue goes on. carID is copied because the press comes
    // after the request has been handled.
    SetActions(confirmButton, {[this, carID = request.carID] { GoToBoughtCar(carID); }, HandOver});
    SetActions(cancelButton, {request.cancelAction, HandOver});
}

void PopUp_RewardMessage::GoToBoughtCar(int carID) {
    // The confirm button comes here for rewards without a car as well, so kNoCar simply does
    // nothing.
    if (carID == PopUpRewardMessage::kNoCar) return;
    object.Root().Child("Car Creator").Get<CarSelector>().InstantiateCarWithId(carID);
}

void PopUp_WaitPanel::OnRequest(const PopUpArguments& arguments) {
    if (Read<PopUpWaitPanelMessage>(arguments).closePopUp) return ClosePopUp();
    ShowPopUp();
}

void PopUp_ConfirmQuitGame::ShowPopUp() {
    AudioManager::Instance->PlayWarning();
    popUpPanel->SetActive(true);
}

void PopUp_ConfirmQuitGame::ClosePopUp() {
    AudioManager::Instance->PlayButtonSFX();
    popUpPanel->SetActive(false);
}

void PopUp_ConfirmQuitGame::OK_Action() {
    Engine::Quit();
}

}  // namespace polvera
