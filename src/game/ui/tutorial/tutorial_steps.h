#pragma once

#include "engine/ui/label.h"
#include "game/foundation/data/track_table.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace polvera {

class Canvas;
class ScrollView;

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

/// A big button, such as the home screen's play button: the words are narrowed beside it, and the speech box and
/// the guide are drawn above everything while the step lasts.
class Tutorial_JustNext_BigButton : public Tutorial_JustNext {
public:
    Ref<RectTransform> text;
    /// Widths of the words, in reference pixels: before the step, and while it lasts.
    float oldWidth = 0, wantedWidth = 560;
    Ref<Canvas> canvas1, canvas2;

    void Init() override;
    void SetText();
    void AddCanvas();
    void ShrinkText();
    void SetCanvas();
    void ExpandText();
    void RemoveCanvas();

private:
    /// What the step changed comes back when it is left, by a press, a skip or a jump alike.
    void OnDisable() override;
    void SetWidth(float width);
};

/// The step's words in the overlay's arrow box, at the button's left edge, in place of the speech box.
class Tutorial_JustNext_W_ArrowContainer : public Tutorial_JustNext {
public:
    Ref<SceneObject> arrowContainer;
    /// The overlay's words, which the box repeats.
    Ref<Label> textToCopyFrom;

    void Init() override;
    void SetArrowContainerPosition();
    void SetText();

private:
    void OnDisable() override;
};

/// A step whose guide would stand over what the player should look at: she stays away.
class Tutorial_JustNext_W_DisableGirl : public Tutorial_JustNext {
public:
    TutorialObject girlToDisable;

    void Init() override;
    void DealWithGirls();
};

/// A button in a layout group, which places it only at the end of the frame: the step sets itself up a frame later,
/// with the left finger at the button's centre.
class Tutorial_JustNext_W_VerticalLayout : public Tutorial_JustNext {
public:
    /// A stored setting: with it, the finger is walked to a quarter of the button's width right of its centre.
    bool isCoroutineFinished = false;

    void Init() override;
    void SetButtonForFinger() override;

protected:
    void GetButtonCorners();
    /// A button that comes after the delayed set-up is taken, and pointed at, on the frame it appears.
    void OnFrame() override;

private:
    Routine WaitForButtonPositioning();
    bool isWaiting = false;
    Routine WaitForFingerPositioning();
};

/// The crate room's buy button. Paint cards that a replay of the tutorial has left over are taken back, so that the
/// crate is what pays for the paint; never so many that the paint could not be bought after the crate.
class Tutorial_JustNext_W_VerticalLayout_CrateRoom : public Tutorial_JustNext_W_VerticalLayout {
public:
    /// Paint cards, the price of the first car's fifth paint once the step has been set up.
    int paintPrice = 0;
    /// Paint cards that the tutorial's crate always holds.
    static constexpr int kCratePaintCards = 3;

    void Init() override;
    void CheckAndSetCardAmount();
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

/// The basket's buy button: while the step lasts, what would lead elsewhere is hidden, the panel behind the basket is
/// clear and one element is shown in its place.
class Tutorial_JustNext_PurchaseModification : public Tutorial_JustNext {
public:
    std::vector<TutorialObject> uiToDisable;
    TutorialObject panel;
    TutorialObject uiToShow;
    /// The panel's alpha outside the step.
    static constexpr float kPanelAlpha = 0.7f;

    void SetActive(bool active);
    /// The panel's alpha, its colour kept.
    void ChangeAlpha(float alpha);

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    bool hasHidden = false;
};

/// A button in a scroll view: pressable, and pointed at, only once the view has settled.
class Tutorial_JustNext_W_ScrollRect : public Tutorial_JustNext {
public:
    TutorialObject scrollRectObject;
    float buttonOldPosition = 0, buttonNewPosition = 0;

    /// The scroll view of `scrollRectObject`, or the one around the button.
    ScrollView* scrollRect();

private:
    /// The list scrolls again once the step has gone: the player browses it after the tutorial.
    void OnDisable() override;
    Ref<ScrollView> stoppedScroll;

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
    void OnDisable() override;
    Ref<ScrollView> stoppedScroll;
    Routine SetButtonForFingerCoroutine();
    Ref<SceneObject> button;
};

/// The first words: continue drives the tutorial race, skip asks to leave the tutorial.
class Tutorial_Welcome : public Tutorial_JustPopUp {
public:
    /// The overlay's, taken at set-up.
    Ref<Button> continueButton, skipButton;
    Track_SO* track_SO = nullptr;

    void Init() override;
    void GoToRaceScene();
};

}  // namespace polvera
