#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace polvera {

/// The multiplayer screen: the choice of a race type, then the search for a rival, then the rival that was found.
class MultiplayerMenu_UI_Manager : public Component {
public:
    enum class MultiplayerPanelStates { SelectRaceMode = 0, FindRival = 1, RivalFound = 2 };

    /// The panel of each state; each hides when another state shows.
    std::map<MultiplayerPanelStates, Ref<SceneObject>> multiplayerStatePanelsDict;
    MultiplayerPanelStates multiplayerPanelStates = MultiplayerPanelStates::SelectRaceMode;
    Ref<Button> searchRival;
    /// May be absent.
    Ref<SceneObject> searchRivalInfoPanel, leaderboard;

    /// Back to the choice of a race type, with no search showing.
    void ShowSelectRaceType();
    void ShowPanel(MultiplayerPanelStates state);
};

}  // namespace polvera
