#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace polvera {

/// The race clock's widgets under "Main Panel/UI Interface", for the clock of the race's type to write. Each panel
/// starts hidden, and the clock shows those it uses.
struct RaceClockPanel {
    /// "Timer Panel", beside the pause button. Its animator answers "sliderFadeOut" and "leftFadeIn" with the low-time
    /// look of the last seconds, "sliderFadeIn" and "leftFadeOut" with the normal look, and "timerAdd" with
    /// `addTimeText`.
    SceneObject& panel;
    /// Its handle is the white glow at the time's end.
    Slider& timerSlider;
    Label& minusTimerText;
    Label& timerMinText;
    Label& timerSecText;
    /// In the low-time look.
    Label& leftTimerSecText;
    Label& timerMiliText;
    Label& addTimeText;
    SceneObject& timePenaltyText;
    /// In the middle of the screen: its parent is the countdown's panel.
    Label& preTimerText;
    Label& rivalFinishedRaceText;
    /// Its parent is the explanation's panel.
    Label& gameTypeExplanationText;
};

/// Also "Cone Count", the counter of cones or flags, with its "Header", "Count Text" and "Total Count Text".
RaceClockPanel AddClockPanel(SceneObject& interface);

}  // namespace polvera
