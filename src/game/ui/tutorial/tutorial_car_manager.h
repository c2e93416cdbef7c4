#pragma once

#include "game/ui/tutorial/tutorial_data.h"

namespace polvera {

class RecoverCar;
class TutorialManager;

/// Races the tutorial in a fixed car and set-up, puts the car back at the start of a drift lesson, and afterwards
/// gives the player's first car back, ready for the purchases that the menu's steps ask for.
class TutorialCarManager : public Component {
public:
    bool calledFromSkip = false;
    Ref<TutorialManager> tutorialManager;
    Ref<RecoverCar> recoverCar;
    Ref<SceneObject> carReset_Drift_Normal, carReset_Drift_Edge;
    std::shared_ptr<const Tutorial_SO> carReset_Drift_Normal_StepToGo, carReset_Drift_Edge_StepToGo;
    TutorialSteps currentTutorialStep = TutorialSteps::NA;
    int carIndex = 0;
    int carId = 13;
    /// Control.
    int tuneType = 1;

    void SetTutorialCar();
    void ResetTutorialCar();
    void SetOriginalCar();
    /// The restore of a skip.
    void SkipTutorialResetCar();
    void ResetCarToPosition();

private:
    void OnFirstFrame() override;
};

}  // namespace polvera
