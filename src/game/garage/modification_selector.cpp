/*
 * Moves the modification page between its list of kinds and the panel of a single kind. Whether
 * the list is showing doubles as the record of where the player came from: opening a kind from the
 * list hides the list and moves the camera, while going from one kind's panel to another leaves
 * both alone. ShowModSelectPanel brings back the list and the preview button but closes no kind's
 * panel; CloseAllModsPanels does that.
 */
#include "game/garage/modification_selector.h"

#include "game/car/camera/main_menu_camera.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/mod_buttons.h"

namespace polvera {

void ModificationSelector::OnCreate() {
    if (!mainMenuCamera) {
        if (SceneObject* eye = FindWithTag("MainCamera"); eye && eye->Parent()) {
            mainMenuCamera = eye->Parent()->Find<MainMenuCamera>();
        }
    }
    if (!stateMachine_MainMenu) stateMachine_MainMenu = object.Root().Find<StateMachine_MainMenu>();
}

void ModificationSelector::OnFirstFrame() {
    modButtonLists.clear();
    for (ModButtonList* list : object.FindAllInChildren<ModButtonList>(Inactive::Include)) {
        modButtonLists.emplace_back(list);
    }
}

const Car_SO& ModificationSelector::SelectedCardata() const {
    return selectedCardata ? *selectedCardata : GameManager::Instance->CurrentCar_SO();
}

void ModificationSelector::ModificationSelectedModPage(Mods selectedMod) {
    if (modSelectPanel->IsActive()) {
        modSelectPanel->SetActive(false);
        modificationPreviewButton->SetActive(false);
        if (mainMenuCamera) mainMenuCamera->SetCameraTarget(selectedMod);
    }
    stateMachine_MainMenu->currentState = MainMenuStates::DetailMod;
    CloseAllModsPanels();
    // The panels were all shut just before, so one kind is open at a time; a kind without an entry
    // makes at throw.
    modStatePanelsDict.at(selectedMod)->SetActive(true);
}

void ModificationSelector::CloseAllModsPanels() {
    for (const auto& [mod, panel] : modStatePanelsDict) panel->SetActive(false);
}

void ModificationSelector::ShowModSelectPanel() {
    modSelectPanel->SetActive(true);
    modificationPreviewButton->SetActive(true);
}

void ModificationSelector::ResetCarsInModButtonLists() {
    for (const Ref<ModButtonList>& list : modButtonLists) {
        if (list) list->ResetCarIndex();
    }
}

}  // namespace polvera
