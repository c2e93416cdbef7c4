#pragma once

#include "engine/ui/label.h"
#include "game/foundation/data/track_table.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace polvera {

/// The tutorial's race: a classic drift on the airport hangar's short layout, whose results are nobody's record.
class Tutorial_Track_SO : public Track_SO {
public:
    /// Seconds: the lessons stop the clock while they talk, and leave time to drive for the goal after them.
    static constexpr float kTimeAllowed = 150;

    Tutorial_Track_SO();
    float StartTimer() const override { return kTimeAllowed; }

private:
    TrackJson& AllDataTrackJson() const override { return record; }
    mutable TrackJson record;
};

/// A button that only shows once something has happened, such as the reward popup's claim button: the step waits
/// for it to be switched off and on again, then highlights it.
class Tutorial_JustNext_ClaimReward : public Tutorial_JustNext {
public:
    bool flag = false, flag2 = false;
    TutorialObject girlToDisable;

    void Init() override;
    void SetButtonForFinger() override {}

private:
    void OnFrame() override;
};

/// A press that also opens the home screen.
class Tutorial_JustNext_ClickBackToMainMenu : public Tutorial_JustNext {
public:
    void Init() override;
};

/// The garage's price button of the first car.
class Tutorial_JustNext_PurchaseCar : public Tutorial_JustNext {};

/// The basket's buy button: while the step lasts, what would lead elsewhere is hidden.
class Tutorial_JustNext_PurchaseModification : public Tutorial_JustNext {
public:
    std::vector<Ref<SceneObject>> uiToDisable;

    void SetActive(bool active);

private:
    void OnFirstFrame() override { SetActive(false); }
    void OnDisable() override;
};

/// A button in a scroll view: pressable, and pointed at, only once the view has settled.
class Tutorial_JustNext_W_ScrollRect : public Tutorial_JustNext {
public:
    float buttonOldPosition = 0, buttonNewPosition = 0;

    void SetButtonForFinger() override;

private:
    Routine SetButtonForFingerCoroutine();
};

/// A toggle in a scroll view, such as a paint of the garage: pointed at once the view has settled, and the step
/// ends when it is switched on.
class Tutorial_Toggle_W_ScrollRect : public Tutorial_Base {
public:
    TutorialObject buttonObject;
    float buttonOldPosition = 0, buttonNewPosition = 0;

    void Init() override;
    void OnValueChanged(bool isOn);

private:
    void OnFrame() override;
    Routine SetButtonForFingerCoroutine();
    Ref<SceneObject> button;
};

/// The first words: continue drives the tutorial race, skip asks to leave the tutorial.
class Tutorial_Welcome : public Tutorial_JustPopUp {
public:
    Track_SO* track_SO = nullptr;

    void Init() override;
    void GoToRaceScene();
};

}  // namespace polvera
