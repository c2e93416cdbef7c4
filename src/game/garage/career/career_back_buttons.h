#pragma once

#include "game/ui/back_buttons.h"

namespace polvera {

class TrackSelectorCareer;

// The back key on the career's screens.

/// The season list: back to the play menu.
class BackButton_CareerSeasons : public BackButton_Base {
public:
    void BackButtonAction() override;
};

/// A season's tracks: back to the season list.
class BackButton_CareerTrackList : public BackButton_Base {
public:
    void BackButtonAction() override;
};

/// The track detail, in either form: back to the list that it was opened from.
class BackButton_TrackSelect : public BackButton_Base {
public:
    Ref<TrackSelectorCareer> trackSelectorCareer;

    void BackButtonAction() override;
};

}  // namespace polvera
