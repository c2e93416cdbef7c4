/*
 * Routes the back key on the career screens: two go straight to the menu, while the track detail
 * leaves the choice to TrackSelectorCareer.
 */
#include "game/garage/career/career_back_buttons.h"

#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/track_selector_career.h"

namespace polvera {

void BackButton_CareerSeasons::BackButtonAction() {
    Menu().BackFromGameTypes();
}

void BackButton_CareerTrackList::BackButtonAction() {
    Menu().SelectSeason_Action();
}

void BackButton_TrackSelect::BackButtonAction() {
    trackSelectorCareer->Back();
}

}  // namespace polvera
