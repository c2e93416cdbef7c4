/*
 * Drives the challenge rows of the race, the result screen and the pause menu, which share one
 * setup. SetUpRow finds the career track, writes the texts, prepares the requirement bars and
 * notes an earlier achievement; Challange may be called once it has returned true. In the race the
 * row then waits for the canvas, slides in, and lights up through ChallangeAchievedNow. The result
 * row adds the reward and its own star animation, and the pause row refreshes its star whenever it
 * is enabled.
 */
#include "game/race/challenges/challange_in_game_ui.h"

#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/strings.h"

namespace polvera {

void RequirementInGameUI::Init(const std::string& reqLocText, float maxValue) {
    maxValueOfSlider = maxValue;
    if (reqNameText) reqNameText->text = reqLocText;
    if (!slider) return;
    // A target of 0 gets the range 0 to 1, to match the 0 or 1 that MoveSlider then writes: a
    // value of 3 becomes 1 and fills the bar.
    slider->SetRange(0, maxValue > 0 ? maxValue : 1);
    slider->SetValue(0);
}

void RequirementInGameUI::MoveSlider(float value) {
    if (!slider) return;
    slider->SetValue(maxValueOfSlider > 0 ? value : float(value > 0));
}

bool ChallangeInGameUI::SetUpRow() {
    const auto* track = SelectedCareerTrack();
    if (!track) {
        object.SetActive(false);
        return false;
    }
    track_SO = track;
    if (SceneObject* menuCanvas = FindWithTag("MenuCanvas2D")) canvas2D = menuCanvas->Find<Canvas>();
    const TrackChallange& challange = Challange();
    if (chNameText) chNameText->text = challange.GetNamesOfAllRequirements();
    // UnlockedAndNotSeen, the status a challenge gets on completion in a race, does not count as
    // achieved before.
    isChallangeAchievedBefore =
        challange.GetStatusOfChallange(track->seasonIndex, track->trackIndex) == LockStatus::Unlocked;
    // Bars and requirements are matched by position. Bars past the last requirement are hidden,
    // and a requirement past the last bar gets none.
    for (std::size_t k = 0; k < requirementProgresses.size(); ++k) {
        RequirementInGameUI& bar = *requirementProgresses[k];
        const bool hasRequirement = k < challange.requirements.size();
        bar.object.SetActive(hasRequirement);
        if (!hasRequirement) continue;
        const ChallangeRequirement& requirement = challange.requirements[k];
        bar.Init(requirement.GetLocalizedNameWithAmountsApplied(), requirement.AmountToAchieve());
    }
    return true;
}

void ChallangeInGameUI::OnCreate() {
    SetUpRow();
}

const TrackChallange& ChallangeInGameUI::Challange() const {
    return track_SO->challanges.at(std::size_t(challangeIndex));
}

// Checks once a frame, and goes on waiting as long as there is no canvas or its mode is not
// Overlay.
Routine ChallangeInGameUI::WaitForScreen() {
    while (!canvas2D || canvas2D->mode != CanvasMode::Overlay) co_yield NextFrame;
    StartRoutine(SlideIn());
}

// Row 0 starts at once, row 1 after 0.2 seconds and row 2 after 0.4. A challenge achieved before
// gets its lit star and full bars here, as it is not evaluated again.
Routine ChallangeInGameUI::SlideIn() {
    // The rows come in one after another.
    co_yield Seconds(float(challangeIndex) * 0.2f);
    Fire("ComeFromRight");
    if (isChallangeAchievedBefore) {
        LitStar();
        FillBars();
        Fire("Star_Achieved_Before");
    }
}

void ChallangeInGameUI::ChallangeAchievedNow() {
    // HideRow may have deactivated the row since it slid in, so it is made active before its
    // animator is triggered.
    object.SetActive(true);
    isChallangeAchievedInThisSession = true;
    LitStar();
    FillBars();
    Fire("ComeFromRight");
}

void ChallangeInGameUI::FillBars() {
    // The requirements of an achieved challenge are no longer evaluated, so their bars would stand wherever they were.
    for (const Ref<RequirementInGameUI>& bar : requirementProgresses) {
        if (bar && bar->slider) bar->slider->SetValue(bar->slider->MaxValue());
    }
}

void ChallangeInGameUI::PopStarIfChallangeAchievedInThisSession() {
    if (!isChallangeAchievedInThisSession) return;
    LitStar();
    Fire("Star_Pop");
}

void ChallangeInGameUI::PlayStarSound() {
    if (AudioManager::Instance) AudioManager::Instance->ChallengeStar(challangeIndex);
}

void ChallangeInGameUI::LitStar() {
    if (star && GameConstants::Instance) star->sprite = GameConstants::Instance->GetStarSprite(true);
}

void ChallangeInGameUI::Fire(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void ChallangeInGameUI_GameOver::OnCreate() {
    // SetUpRow is called directly because the base OnCreate drops its result, and Challange below
    // needs track_SO.
    if (!SetUpRow()) return;
    isChallangeAchievedInThisSession =
        Challange().GetStatusOfChallange(track_SO->seasonIndex, track_SO->trackIndex) == LockStatus::UnlockedAndNotSeen;
    const ChallangeReward& reward = Challange().reward;
    if (rewardAmountText) rewardAmountText->text = Strings::Score(reward.amount);
    if (rewardIcon && GameConstants::Instance) {
        const auto& rewards = GameConstants::Instance->rewardTypeDict;
        // A reward type without an entry leaves the icon as it was, where at would throw.
        const auto found = rewards.find(reward.rewardType);
        if (found != rewards.end()) rewardIcon->sprite = found->second.smallIcon;
    }
}

CurrencyInGame ChallangeInGameUI_GameOver::Currency() const {
    return Challange().reward.GetCurrency();
}

int ChallangeInGameUI_GameOver::Amount() const {
    return Challange().reward.amount;
}

void ChallangeInGameUI_GameOver::ChallangeAchievedBefore() {
    LitStar();
    Fire("ChallangeAlreadyAchieved");
}

void ChallangeInGameUI_GameOver::Animate() {
    if (!isChallangeAchievedInThisSession) return;
    LitStar();
    Fire("ChallangeAchieved");
    Fire("Star_Pop");
    // Raised only after the early return above, so a row with nothing to play does not hold up the
    // result screen.
    isAnimating = true;
}

void ChallangeInGameUI_Pause::OnEnable() {
    if (!track_SO || !star || !GameConstants::Instance) return;
    // Read anew on each enable, because a challenge may have been achieved since the menu was last
    // open. Any status other than Locked lights the star.
    const LockStatus status = Challange().GetStatusOfChallange(track_SO->seasonIndex, track_SO->trackIndex);
    star->sprite = GameConstants::Instance->GetStarSprite(status != LockStatus::Locked);
}

}  // namespace polvera
