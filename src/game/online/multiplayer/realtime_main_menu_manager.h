#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The menu's side of the online race, on the root of the menu's canvas. This edition opens no connection, so no search
/// for a rival ever runs; what the back key asks of it is here already.
class Realtime_MainMenuManager : public Component {
public:
    bool rivalFound = false;
    bool searchingForRival = false;
    /// s, while searching.
    float secondsPassedWhileSearchingForRival = 0;

    bool RivalFound() const { return rivalFound; }
    /// Gives up a running search. Join attempts already asked for go on.
    void ClickOnBack();
};

}  // namespace polvera
