#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace polvera {

class Image;
class Label;

/// The menu's pilot panel: the profile, career progress and play time, filled each time it opens.
class PilotPanelManager : public Component {
public:
    Ref<Label> pilotNameText, winText, loseText, winLoseRatioText, multiplayerRankText, careerProgressText,
        worldRankText, playTimeText;
    /// Shows the pilot's picture, when there is one, in place of its child "Icon".
    Ref<Image> pilotImage;

    void SetTexts();
    void SetPilotNameText();
    void SetWinLoseText();
    void SetCareerProgressText();
    void SetPlayTimeText();
    void SetRanksText();
    void SetPilotPicture();

    /// Hours and minutes as "HH:MM"; the hours go on past a day, so 26 hours and 5 minutes read "26:05".
    static std::string PlayTimeText(float seconds);

private:
    void OnEnable() override { SetTexts(); }
};

}  // namespace polvera
