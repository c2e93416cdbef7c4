#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

/// A season's tile in the career's list.
class SeasonButtonManager : public Component {
public:
    int seasonIndex = 0;
    /// The season was found newly unlocked or newly completed when the list was built.
    bool dontSkipSeason = false;

    void OpenTrackListPanel();
};

class CareerSeasonsListManager : public Component {
public:
    /// In the order of the seasons.
    std::vector<Ref<SeasonButtonManager>> buttons;
};

}  // namespace polvera
