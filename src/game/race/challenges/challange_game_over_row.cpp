/*
 * Fills one challenge row of the result screen and plays its star animation. OnCreate looks up the
 * selected career track and notes whether the challenge was just achieved; Animate acts on that
 * flag and raises isAnimating, which AnimationEnd lowers. The star starts unlit whatever the
 * status, and LitStar lights it later.
 */
#include "game/race/challenges/challange_game_over_row.h"

#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"

namespace polvera {

void ChallangeInGameUI_GameOver::OnCreate() {
    if (GameManager::Instance) track_SO = dynamic_cast<const Track_Career_SO*>(GameManager::Instance->selectedTrack_SO);
    // Without a career track, or when the track has too few challenges for this index, the row is
    // hidden and has no challenge to show. Challange, Currency and Amount must not be called on it
    // then.
    if (!track_SO || challangeIndex >= int(track_SO->challanges.size())) {
        object.SetActive(false);
        return;
    }
    if (chNameText) chNameText->text = Challange().GetNamesOfAllRequirements();
    // A challenge whose status is plain Unlocked leaves the flag false, and Animate then does
    // nothing.
    isChallangeAchievedInThisSession = track_SO->GetStatusOfChallange(challangeIndex) == LockStatus::UnlockedAndNotSeen;
    if (star) star->sprite = GameConstants::Instance->GetStarSprite(false);
    const ChallangeReward& reward = Challange().reward;
    if (rewardAmountText) rewardAmountText->text = Strings::Score(reward.amount);
    if (rewardIcon) rewardIcon->sprite = GameConstants::Instance->rewardTypeDict.at(reward.rewardType).smallIcon;
}

const TrackChallange& ChallangeInGameUI_GameOver::Challange() const {
    return track_SO->challanges.at(std::size_t(challangeIndex));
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
    isAnimating = true;
}

void ChallangeInGameUI_GameOver::LitStar() {
    if (star) star->sprite = GameConstants::Instance->GetStarSprite(true);
}

void ChallangeInGameUI_GameOver::Fire(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace polvera
