/*
 * Passes on from the broadcast popup requests those whose kind equals popUpType. They reach
 * OnRequest, where a popup can fill itself, wire its buttons through SetActions and call
 * ShowPopUp. OnDisable empties the two shared buttons again, so actions last from one request
 * until the next or until the popup is disabled.
 */
#include "game/ui/popups/pop_up.h"

#include "engine/core/log.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/state/state_action_manager.h"

namespace polvera {

void PopUpClass::OnCreate() {
    FindChildPanel();
    if (childTransform) childTransform->SetActive(false);  // without the sound of a press that nobody made
}

void PopUpClass::OnEnable() {
    Listen(EventManager::OnShowPopUp, &PopUpClass::EventManager_OnShowPopUp);
}

void PopUpClass::OnDisable() {
    SetActions(confirmButton, {});
    SetActions(cancelButton, {});
}

void PopUpClass::EventManager_OnShowPopUp(PopUpType requested, const PopUpArguments& arguments) {
    if (requested == popUpType) OnRequest(arguments);
}

void PopUpClass::FindChildPanel() {
    childTransform = object.FindChild("Full Panel");
    if (!childTransform) Log::Error("PopUp paneli icinde Full Panel isimli cocuk bulunamadi");
}

void PopUpClass::ShowPopUp() {
    // A second try for when OnCreate found no panel; if this one fails too, the error is logged
    // again and nothing is shown.
    if (!childTransform) FindChildPanel();
    if (childTransform) childTransform->SetActive(true);
}

void PopUpClass::ClosePopUp() {
    AudioManager::Instance->PlayButtonSFX();
    if (childTransform) childTransform->SetActive(false);
}

void PopUpClass::PlayWarningSound() {
    AudioManager::Instance->PlayWarning();
}

void PopUpClass::SetActions(Ref<Button> button, Actions actions) {
    if (!button) return;
    button->onClick.RemoveAll();
    for (const auto& action : actions) {
        // Calling an empty std::function throws std::bad_function_call, so a null entry is dropped
        // here and a caller may pass one.
        if (action) button->onClick.Add(this, action);
    }
}

void PopUpClass::HandOver() {
    StateActionManager::Instance->StartStateAction();
}

}  // namespace polvera
