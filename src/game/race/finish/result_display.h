#pragma once

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/race/finish/game_over.h"

namespace polvera {

class Car_SO;

/// The finish banner and the reason the race ended. Its animator has the triggers "WithDetail" and "Single".
class RaceFinishText : public Component {
public:
    Ref<Label> racefinishText, racefinishTextBang, detailText, detailTextBang;
    Color winColor, loseColor;

    void Init(WinLoseEnum winLoose, RaceFinishDetail raceFinishDetail);

private:
    void OnCreate() override { object.SetActive(false); }

    Ref<Animator> animator;
    std::map<RaceFinishDetail, std::string> detailEnumTextDict;
};

/// A line of the result. Its arrival animation calls ScoreDetailHasArrived, which lets the next line come.
class ScoreDetailPanel : public Component {
public:
    Ref<GameOver> gameOver;

    void ScoreDetailHasArrived();
};

/// The car's experience, filling line by line and rolling over into the next level.
class GameOverLevelBar : public Component {
public:
    Ref<Label> currentXPText, carLevelText;
    Ref<Slider> slider;

    /// From the selected car's experience before the race's is credited.
    void Init();
    /// Ignored whole if it would take the bar past the car's greatest experience.
    void AddValue(int valueToAdd);

    int CurrentValue() const { return currentValue; }
    int TargetValue() const { return targetValue; }
    bool IsAnimationRunning() const { return isAnimationRunning; }

private:
    void RestartAnimation();
    Routine DoTextAnim();
    void DealWithSliderMinMax();
    void SetSlider(int value);

    int currentValue = 0;
    int targetValue = 0;
    TaskHandle animationRoutine;
    bool isAnimationRunning = false;
    float elapsedTime = 0;
    /// s of frames: each frame adds 0.02, so a fill takes 30 frames.
    const float aTime = 0.6f;
    const Car_SO* selectedCardata = nullptr;
    int ceilXPofCurrentLevel = 0;
    int floorXPofCurrentLevel = 0;
    int maxCarXP = 0;
};

}  // namespace polvera
