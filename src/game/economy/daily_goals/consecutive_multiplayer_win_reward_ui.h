#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace polvera {

/// The win-count slider on the play menu's multiplayer button: a point a win up to ten, the winning counts labelled
/// with their gold. Shown after a new win, it moves one step, lights the new point and pays that count's gold.
class ConsecutiveMultiplayerWinReward_UI : public Component {
public:
    /// Its value is the points reached less one.
    Ref<polvera::Slider> slider;
    Ref<SceneObject> fillArea;
    /// "Win Slider/Points" below this object: children "1" to "10", each with a child "Win".
    Ref<SceneObject> points;
    /// One a paying count, in the table's order.
    std::vector<Ref<Label>> winRewardPointAmountTextList;

    bool isAnimationRunning = false;
    float elapsedTime = 0;
    /// Of the step, counted in 0.02 a frame.
    float aTime = 4;
    float currentValue = 0;
    int targetValue = 0;
    int currentWinAmount = 0;
    bool shouldChangeSlider = false;
    /// For developers: replays the step from the start.
    bool startCorTest = false;

    void SetWinAmountText();
    void SetSlider();
    void FindAndSetWinUI();
    void ActivateWinPointAfterSlider();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine Slider();
    void ShowPointWon(int point);
};

/// Counts the showings of the car-choice screen and offers the channel an advert at every third.
class ChoseCar : public Component {
public:
    static inline int showCount = 0;

private:
    void OnEnable() override;
};

}  // namespace polvera
