/*
 * Draws one calendar day from two pieces of shared state: the last claimed day in GameProgress and
 * the timer's run-out flag. InitOnEnable settles the day number first, since each later comparison
 * rests on it, and HandleButtonType then derives the whole look afresh. A claim books the reward,
 * restarts the countdown, moves the claimed day and derives the look again.
 */
#include "game/economy/daily_reward/daily_reward_button.h"

#include "game/car/audio/audio_manager.h"
#include "game/economy/crates/crate.h"
#include "game/economy/daily_reward/daily_reward_timer.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/stores.h"

namespace polvera {
namespace {

constexpr int kDaysAWeek = 7;

}  // namespace

int DailyRewardButton::LastClaimedDay() {
    return GameProgress::Instance->allData.lastClaimedDailyRewardDay;
}

bool DailyRewardButton::IsNextWeeksButton() const {
    // Compares whole weeks by integer division. With day 6 claimed, 6 / 7 = 0 while day 8 gives (8
    // - 1) / 7 = 1, so day 8 stays hidden; once day 7 is claimed, 7 / 7 = 1 and days 8 to 14 are
    // no longer in a later week.
    return LastClaimedDay() / kDaysAWeek < (dailyReward.day - 1) / kDaysAWeek;
}

bool DailyRewardButton::isThisClaimDay() const {
    return dailyReward.day == LastClaimedDay() + 1;
}

DailyRewardTimer& DailyRewardButton::GetDailyRewardTimer() {
    if (!dailyRewardTimer) {
        auto& menu = object.Root().Get<StateMachine_MainMenu>();
        dailyRewardTimer =
            menu.statePanelsDict.at(MainMenuStates::DailyReward).GetPanelGameObject().Get<DailyRewardTimer>();
    }
    return *dailyRewardTimer;
}

void DailyRewardButton::InitOnEnable() {
    // The sibling index starts at 0, so the first button becomes day 1. A day that was already set
    // is kept.
    if (dailyReward.day == 0) dailyReward.day = object.SiblingIndex() + 1;
    if (dayText_UI) dayText_UI->text = std::to_string(dailyReward.day);
    HandleButtonType();
}

void DailyRewardButton::HandleButtonType() {
    const auto showOnly = [this](const Ref<SceneObject>& shown) {
        for (const Ref<SceneObject>& look : {unclaimedPanel, unknownPanel, claimedPanel}) {
            if (look) look->SetActive(look == shown);
        }
    };
    // Badge and press are switched off up front because the claimed and later-week cases return
    // early; only the claimable case at the end turns them on again.
    if (badge) badge->SetActive(false);
    if (button) button->interactable = false;
    if (dailyReward.day <= LastClaimedDay()) {
        showOnly(claimedPanel);
        if (backImage) backImage->sprite = blackBack;
        return;
    }
    if (backImage) backImage->sprite = blueBack;
    if (IsNextWeeksButton()) return showOnly(unknownPanel);
    // Picture and amount are filled in once, the first time the day is neither claimed nor hidden;
    // later restyles skip this.
    if (!buttonIsSetForTheFirstTime) {
        dailyReward.SetRewardProperties(rewardImage_UI.Get(), amountText_UI.Get(), nullptr, nullptr);
        buttonIsSetForTheFirstTime = true;
    }
    showOnly(unclaimedPanel);
    // Both conditions matter: the day must be next in order and the countdown must have run out.
    if (isThisClaimDay() && GetDailyRewardTimer().isTimerZero) {
        if (button) button->interactable = true;
        if (backImage) backImage->sprite = todaysBack;
        if (badge) badge->SetActive(true);
    }
}

// Doesn't check the day again: it relies on HandleButtonType having made only the claim day
// pressable.
void DailyRewardButton::ClaimDailyReward() {
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX();
    // Booked here rather than by the popup, which may wait its turn: the rewards and the claimed day are then in the
    // same save.
    if (dailyReward.IsRewardACrate()) {
        Crate{dailyReward.rewardType, CurrencySource::Daily_Reward}.OpenGiftPanel();
    } else {
        // The popup shares this copy, so what it shows doesn't depend on the button's own reward.
        auto reward = std::make_shared<DailyReward>(dailyReward);
        if (reward->currencySource == CurrencySource::Daily_Reward) reward->ClaimReward();
        EventManager::ShowPopUp(PopUpType::RewardClaim,
                                std::make_shared<PopUpClaimRewardMessage>(
                                    std::vector<std::shared_ptr<const Reward>>{reward}, reward->rewardType));
    }
    // The countdown first, so that no day shows as claimable again until it has run out; and it is written first, so
    // that a game closed before the progress is written waits for the same day again rather than skipping one.
    DailyRewardTimer& timer = GetDailyRewardTimer();
    timer.RestartTimer();
    DeviceStore().Flush();
    int& last = GameProgress::Instance->allData.lastClaimedDailyRewardDay;
    if (dailyReward.day == object.Parent()->ChildCount()) {
        // With 0 stored, day 1 is next again and no day counts as claimed, so every button has to
        // be restyled, not just this one.
        last = 0;
        timer.RefreshAllButtons();
    } else {
        last = dailyReward.day;
    }
    GameProgress::Instance->SaveAllData();
    HandleButtonType();
}

}  // namespace polvera
