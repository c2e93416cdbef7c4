#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The modification page: a list of the kinds, and a panel for each.
class ModificationSelector : public Component {
public:
    std::map<Mods, Ref<SceneObject>> modStatePanelsDict;
    Ref<SceneObject> modSelectPanel;
    Ref<SceneObject> previewButton;

    void CloseAllModsPanels() {
        for (const auto& [mod, panel] : modStatePanelsDict) panel->SetActive(false);
    }
    void ShowModSelectPanel() {
        modSelectPanel->SetActive(true);
        previewButton->SetActive(true);
    }
};

}  // namespace polvera
