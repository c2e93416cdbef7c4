#pragma once

#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

class Car_SO;
class MainMenuCamera;
class ModButtonList;
class StateMachine_MainMenu;

/// The modification page: the list of kinds with the preview button, and a panel for each kind.
class ModificationSelector : public Component {
public:
    /// The car whose modifications are shown; the garage sets it before it opens the page.
    const Car_SO* selectedCardata = nullptr;
    std::vector<Ref<ModButtonList>> modButtonLists;
    /// The kinds the page offers, in the order of the basket's rows.
    std::map<Mods, Ref<SceneObject>> modStatePanelsDict;
    Ref<SceneObject> modSelectPanel;
    Ref<SceneObject> modificationPreviewButton;
    Ref<MainMenuCamera> mainMenuCamera;
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;

    const Car_SO& SelectedCardata() const;
    void SelectedCardata(const Car_SO& car) { selectedCardata = &car; }

    /// Opens that kind's panel, and sends the camera to its viewpoint when it comes from the list of kinds.
    void ModificationSelectedModPage(Mods selectedMod);
    void CloseAllModsPanels();
    void ShowModSelectPanel();
    /// Each list sets its choice from the save the next time it is shown.
    void ResetCarsInModButtonLists();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace polvera
