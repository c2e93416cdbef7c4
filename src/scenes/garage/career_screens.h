#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class StateMachine_MainMenu;
class TrackRewardUI;
class TrackSelectorCareer;

/// The career's season list and a season's track list.
void AddCareerScreens(StateMachine_MainMenu& menu);
/// The career's form of the track detail, on the quick-play detail's screen: its controller, and the rows of the
/// track's challenges in the prize panel, below its header.
TrackSelectorCareer& AddCareerTrackDetail(SceneObject& screen, SceneObject& prizePanel, TrackRewardUI& rewards);
/// The total of stars on the play menu's way into the career.
void AddCareerButton(SceneObject& careerTile);

}  // namespace polvera
