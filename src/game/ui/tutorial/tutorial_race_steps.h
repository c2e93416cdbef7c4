#pragma once

#include "engine/ui/label.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace polvera {

class DriftManager;

/// The race's first words, once the countdown is over; the pause and camera buttons stay hidden.
class Tutorial_JustPopUp_AtStartRaceScene : public Tutorial_JustPopUp {
public:
    /// s of race time that "GO" stays on screen.
    static constexpr float kStartSignalSeconds = 1;
    Ref<DriftManager> driftManager;
    Ref<SceneObject> pauseButton, cameraButton;

    void Init() override;
    /// The replay recorder's button, where a scene has one, would take the player out of the lesson.
    static void DeactivateRecordButton();

private:
    Routine OnRaceStarted();
};

/// Where the car's edge is: the popup, and an empty arrow box at the car's edge point.
class Tutorial_JustPopUp_EdgeDrift : public Tutorial_JustPopUp {
public:
    Ref<SceneObject> arrowContainer;

    void Init() override;
    void ShowEdgeDrift();
    void SetText();

private:
    /// The car is put at the lesson's start after the step begins, so the arrow keeps to where the car stands.
    void OnLateFrame() override { ShowEdgeDrift(); }
    void OnDisable() override;
};

/// The popup, one element raised above the overlay and the arrow at another.
class Tutorial_JustPopUp_To_ShowSomething : public Tutorial_JustPopUp {
public:
    Ref<SceneObject> UI_to_Pop, UI_to_Show_W_Arrow;
    float arrow_x_Position = 0, arrow_y_Position = 0;

    void Init() override;
};

/// Names the drift points that end the race.
class Tutorial_JustPopUp_NowFinishRace : public Tutorial_JustPopUp {
public:
    int driftPoints = 1500;
    /// The popup's words, where "XX" stands for the points.
    Ref<Label> text;

    void Init() override;
    void ChangeTextToShowRequiredDriftPoints();
};

/// After the first drift: the popup, one element raised and the arrow at another.
class Tutorial_ShowTotalDriftScore : public Tutorial_Base {
public:
    bool flag = false, driftIsActive = true;
    Ref<SceneObject> UI_to_Pop, UI_to_Show_W_Arrow;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

/// After the first drift with the edge: the popup at once, pointing at the edge score.
class Tutorial_ShowTotalEdgeDriftScore : public Tutorial_Base {
public:
    bool flag = false;
    Ref<SceneObject> UI_to_Pop, UI_to_Show_W_Arrow;

    void Init() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// While a drift is about to be lost: the popup, pointing at the drift's grace circle.
class Tutorial_ShowLoosingDrift : public Tutorial_Base {
public:
    static constexpr float kLosingBelow = 0.6f;
    bool flag = false;
    Ref<SceneObject> UI_to_Pop, UI_to_Show_W_Arrow;
    float arrow_x_Position = 0, arrow_y_Position = 0;

    void Init() override;

private:
    void OnFrame() override;
    void OnDisable() override;

    /// The circle has been full since the step began.
    bool isArmed = false;
};

/// On the tutorial track while the player drives for the target: the score against it, and the race's end.
class Tutorial_FinishRace : public Component {
public:
    Ref<SceneObject> lapHeader, lapText, skipTutorial, lapBG;
    Ref<Label> DriftScoreText;
    int driftPointsRequired = 1500;
    bool flag = false;

    void SetSkipTutorial(bool active);
    void FinishRace();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Ref<SceneObject> driftScoreTextParent;
};

/// After the tutorial race: the cards for the first car and its paint, and the player's own car back.
class Tutorial_OnRaceFinished : public Component {
public:
    int carCardAmountToGive = 1;
    int paintCardAmountToGive = 0;

    void AddMoneyForCar();
    static void ActivateRecordButton();

private:
    void OnFirstFrame() override;
};

}  // namespace polvera
