#pragma once

#include "engine/scene/scene_object.h"
#include "scenes/kit/place.h"

namespace polvera {

class ChallangeInGameUI_GameOver;
class ChallangeInGameUI_Pause;
class ChallangeManager;

/// Under the race display's "Main Panel": "Challange Manager" and, in a career race, a row for each of the track's
/// challenges down the right-hand side, which slide in after the start.
ChallangeManager& AddChallangeDisplay(SceneObject& mainPanel);

/// In a career race, a pause menu's row for each of the track's challenges, under a column as wide as the rows.
void AddPauseChallangeRows(SceneObject& column, float width);

// The rows of other screens, for a challenge by its index. Each is a slanted glass plate, made for about 520 by 116
// units.
ChallangeInGameUI_Pause& AddPauseChallangeRow(SceneObject& parent, int challangeIndex, const Placement& place);
ChallangeInGameUI_GameOver& AddResultChallangeRow(SceneObject& parent, int challangeIndex, const Placement& place);

}  // namespace polvera
