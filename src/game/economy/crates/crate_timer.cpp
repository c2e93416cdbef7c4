/*
 * Reads the crate offers from data, runs the crate room's buttons and lights the home screen's
 * crates button. Each frame a button compares its countdown with isGiftFree and redraws its parts
 * only when the two differ. A press takes the free, advert or money branch, in that order, and
 * whatever it changes is saved at the end of that branch. The home button has no countdown of its
 * own: it reads the end times under the crates' type names, the same names that
 * CountdownTimesSaveName returns.
 */
#include "game/economy/crates/crate_timer.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/ui/back_buttons.h"
#include "platform/clocks.h"
#include "platform/stores.h"

namespace polvera {
namespace {

constexpr float kLookDelay = 0.3f;  // s after the button shows, once the room has slid in

bool IsTutorialOn() {
    return GameManager::Instance && GameManager::Instance->isTutorialOn;
}

/// The progress holds what the crate paid, the device store the mark that it was taken; the mark is written last, so
/// that a game closed in between may offer the crate again but never loses what it gave.
void SaveWithMark() {
    GameProgress::Instance->SaveAllData();
    DeviceStore().Flush();
}

}  // namespace

std::vector<CrateOffer> CrateOffer::LoadAll() {
    std::vector<CrateOffer> offers;
    for (const DataNode& row : Assets::ReadData("tables/crates.json")["crates"].Items()) {
        row.AllowOnly({"crate", "price", "currency", "advertCode", "period", "instantFirstReward"});
        CrateOffer offer;
        offer.crate.rewardType = row["crate"].As<RewardTypes>();
        // The daily goal report and the home button handle just these two types, so other reward
        // types are refused at loading.
        if (offer.crate.rewardType != RewardTypes::Amateur_Crate && offer.crate.rewardType != RewardTypes::Pro_Crate) {
            row["crate"].Fail("a crate is Amateur_Crate or Pro_Crate");
        }
        offer.price = row["price"].As<int>();
        // The advert marker is itself negative and has to be let through: -1 and 0 pass, -2 fails.
        if (offer.price < 0 && offer.price != CrateTimer::kPaidWithAdverts) row["price"].Fail("-1 or more");
        offer.currency = row.Get("currency", CurrencyInGame::Gold);
        offer.adsId = row.Get("advertCode", std::string());
        if (offer.price == CrateTimer::kPaidWithAdverts && offer.adsId.empty()) {
            row.Fail("a crate paid with adverts needs an advertCode");
        }
        offer.period = row["period"].As<int>();
        if (offer.period <= 0) row["period"].Fail("seconds, more than 0");
        offer.instantFirstReward = row.Get("instantFirstReward", false);
        offers.push_back(offer);
    }
    return offers;
}

void CrateTimer::Configure(const CrateOffer& offer) {
    crateHolder = offer.crate;
    price = offer.price;
    currency = offer.currency;
    adsId = offer.adsId;
    _secondsToAddToTimerOnReset = offer.period;
    instantFirstReward = offer.instantFirstReward;
}

void CrateTimer::OnFirstFrame() {
    if (!currencyIconImage || price == kPaidWithAdverts) return;  // the scene gives it the advert's icon
    const auto& icons = GameConstants::Instance->currencyIconDict;
    // A currency without an entry leaves the sprite as the scene set it.
    if (const auto icon = icons.find(currency); icon != icons.end()) currencyIconImage->sprite = icon->second;
}

void CrateTimer::OnEnable() {
    UnbiasedTimer::OnEnable();
    // OnFrame redraws only on a change, so a button whose state already matches its countdown
    // depends on this one call for its first refresh.
    CallAfter(kLookDelay, [this] { HandleCrateProperties(); });
}

void CrateTimer::OnFrame() {
    const std::string left = CountdownTimerFormatted();
    if (counterText) counterText->text = left;
    // During the tutorial the crate counts as free whatever the countdown says. Once the tutorial
    // is off, the other branch brings the flag back in line with isTimerZero.
    if (IsTutorialOn()) {
        if (!isGiftFree) {
            isGiftFree = true;
            HandleCrateProperties();
        }
    } else if (isTimerZero != isGiftFree) {
        isGiftFree = isTimerZero;
        HandleCrateProperties();
    }
}

void CrateTimer::HandleCrateProperties() {
    const auto show = [](const auto& part, bool value) {
        if (part) part->object.SetActive(value);
    };
    if (freeText) freeText->SetActive(isGiftFree);
    if (claimText) claimText->SetActive(isGiftFree);
    if (counterPanel) counterPanel->SetActive(!isGiftFree);
    show(priceText, !isGiftFree);
    show(currencyIconImage, !isGiftFree);
    EnableBadge(isGiftFree);
    // The price parts have just been hidden for a free crate, so their text needs no update.
    if (isGiftFree) return;
    if (price == kPaidWithAdverts) {
        UpdateAdsInfo();
    } else if (priceText) {
        priceText->text = Strings::Score(price);
    }
}

void CrateTimer::UpdateAdsInfo() {
    // The stored count is read afresh because the advert-paid crates share it. A label of 1/2
    // means that one more advert opens a crate.
    count = AdsMgr::GetValue(kAdvertCountKey);
    if (priceText) priceText->text = std::to_string(count) + "/" + std::to_string(kAdvertsForACrate);
}

void CrateTimer::CheckForDailyGoal(const Crate& crate) {
    if (!EventRewardManager::Instance) return;
    if (crate.rewardType == RewardTypes::Amateur_Crate) {
        EventRewardManager::Instance->DailyGoalAction(DailyGoalType::Crate, int(CrateType::Amateur));
    } else if (crate.rewardType == RewardTypes::Pro_Crate) {
        EventRewardManager::Instance->DailyGoalAction(DailyGoalType::Crate, int(CrateType::Pro));
    }
}

void CrateTimer::OpenCrate() {
    crateHolder.OpenGiftPanel();
    if (backButton_CrateRoom) backButton_CrateRoom->isRewardClaimPopUpActive = true;
    // Crates opened in the tutorial do not count towards a daily goal.
    if (!IsTutorialOn()) CheckForDailyGoal(crateHolder);
}

void CrateTimer::BuyCrateAction() {
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX();
    if (isGiftFree) {
        // The countdown restarts before the rewards are drawn, but the device store is flushed
        // only at the end, in SaveWithMark. In the tutorial isGiftFree stays true after this, so
        // the crate remains free.
        ResetTimer();
        isGiftFree = IsTutorialOn();  // at once, so that nothing opens it twice before the next frame
        HandleCrateProperties();
        OpenCrate();
        return SaveWithMark();
    }
    if (price == kPaidWithAdverts) {
        // Decided at the press and carried into the callback. With a count of 0 the callback
        // stores 1 and opens nothing; with a count of 1 it stores 0 and opens the crate. The count
        // changes only in the callback, so an advert that is not watched to its end leaves it
        // alone.
        const bool isSecond = count > 0;
        ChannelBridge::Instance()->ShowRewardedAdvert(adsId, WhileAlive(this, [this, isSecond] {
                                                          AdsMgr::SetValue(kAdvertCountKey, isSecond ? 0 : count + 1);
                                                          UpdateAdsInfo();
                                                          if (isSecond) OpenCrate();
                                                          SaveWithMark();
                                                      }));
        return;
    }
    GameProgress& progress = *GameProgress::Instance;
    // Leaves before anything is charged or drawn when the money is short.
    if (!progress.IsMoneySufficient(price, currency, true)) return;
    // A price of 500 is booked as -500, under the crate's own source and type name. Both the
    // charge and the rewards come before the save that closes this branch.
    progress.MoneyChange(-price, currency, crateHolder.currencySource, EnumName(crateHolder.rewardType));
    OpenCrate();
    progress.SaveAllData();
}

void CrateMainMenuButton::OnEnable() {
    EnableBadge(false);
    const DateTime now = Clocks::TrustedNow();
    // The earlier end time decides: with one crate due in ten minutes and the other in three
    // hours, the countdown runs to ten minutes. If either has already run out, the button lights
    // up.
    unbiasedTimerEndTimestamp = std::min(ReadTimestamp(EnumName(RewardTypes::Amateur_Crate), now),
                                         ReadTimestamp(EnumName(RewardTypes::Pro_Crate), now));
    // The formatter's text is the signal that the time is up, so this comparison has to follow any
    // change to that word.
    const bool isFree = CountdownTimerFormatted() == "END";
    if (crateAvailableImage) crateAvailableImage->SetActive(isFree);
    EnableBadge(isFree);
}

}  // namespace polvera
