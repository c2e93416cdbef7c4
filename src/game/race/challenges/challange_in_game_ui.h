#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/enums.h"

namespace polvera {

class Track_Career_SO;
struct TrackChallange;

/// One requirement of a challenge row: its text and a bar that fills as the requirement's value nears its target.
class RequirementInGameUI : public Component {
public:
    Ref<Label> reqNameText;
    Ref<Slider> slider;
    float maxValueOfSlider = 0;

    void Init(const std::string& reqLocText, float maxValue);
    /// Every frame, with the requirement's value. A value at or above the target fills the bar; a target of 0 is a
    /// flag, and any value above 0 fills it.
    void MoveSlider(float value);
};

/// The row of one challenge of a career track, by its index: the requirement texts, a bar for each requirement and a
/// star. This one is the race's: the rows slide in one after another, and a row lights its star and comes back in when
/// its challenge is achieved. Elsewhere the row deactivates itself.
class ChallangeInGameUI : public Component {
public:
    /// 0 to 2. Set in the scene.
    int challangeIndex = 0;
    /// Optional.
    Ref<Label> chNameText;
    Ref<Image> star;
    Ref<Animator> animator;
    /// The requirements' bars: two are set up, and those without a requirement hidden.
    std::vector<Ref<RequirementInGameUI>> requirementProgresses;

    const std::vector<Ref<RequirementInGameUI>>& RequirementProgresses() const { return requirementProgresses; }
    bool IsChallangeAchievedInThisSession() const { return isChallangeAchievedInThisSession; }
    bool IsChallangeAchievedBefore() const { return isChallangeAchievedBefore; }

    /// The challenge has just been achieved.
    virtual void ChallangeAchievedNow();

    // What the row's animations call.
    void PopStarIfChallangeAchievedInThisSession();
    void HideRow() { object.SetActive(false); }
    void PlayStarSound();
    virtual void AnimationEnd() {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(WaitForScreen()); }
    void OnEnable() override {}

    /// False, and the row deactivated, outside a career race.
    bool SetUpRow();
    const TrackChallange& Challange() const;
    void LitStar();
    void FillBars();
    void Fire(std::string_view trigger);

    const Track_Career_SO* track_SO = nullptr;
    bool isChallangeAchievedBefore = false;
    bool isChallangeAchievedInThisSession = false;
    Ref<Canvas> canvas2D;

private:
    Routine WaitForScreen();
    Routine SlideIn();
};

/// The row of the result screen: it also shows the challenge's reward, and its star animation paces the money counter.
class ChallangeInGameUI_GameOver : public ChallangeInGameUI {
public:
    Ref<Label> rewardAmountText;
    Ref<Image> rewardIcon;

    bool IsAnimating() const { return isAnimating; }
    CurrencyInGame Currency() const;
    int Amount() const;

    void ChallangeAchievedNow() override { isChallangeAchievedInThisSession = true; }
    void ChallangeAchievedBefore();
    /// Plays the star's arrival when the challenge was achieved in this race; the result screen waits while it runs.
    void Animate();
    void AnimationEnd() override { isAnimating = false; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override {}

private:
    bool isAnimating = false;
};

/// The row of the pause menu: its star tells whether the challenge is achieved, in this race or before.
class ChallangeInGameUI_Pause : public ChallangeInGameUI {
protected:
    void OnFirstFrame() override {}
    void OnEnable() override;
};

}  // namespace polvera
