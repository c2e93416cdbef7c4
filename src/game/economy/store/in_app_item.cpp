/*
 * Sells the store's offers: shows the price, takes the payment and grants the contents. The value
 * of adsAllCount picks the payment, and InitData and BuyItem must read it the same way. Items paid
 * for with game currency or adverts go through BuyThisItem to the InAppManager, while other
 * purchases go to the channel. The subclasses put their goods into GameProgress in
 * ActionAfterItemIsBought and announce them with a popup. SetItemInfo has to run before that,
 * because it prepares flags, texts and pictures that the grant uses.
 */
#include "game/economy/store/in_app_item.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/store/in_app_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/backend_currency_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/clocks.h"

namespace polvera {

// The base

void InAppItem_BASE::InitData() {
    // Three adverts with one watched reads "1/3". Values outside -1 and 1 to 10, such as 0 or 11,
    // show the channel's price.
    if (nameLabel) {
        if (adsAllCount == kCurrencyMode) {
            nameLabel->text = std::to_string(costPrize);
        } else if (adsAllCount >= 1 && adsAllCount <= 10) {
            nameLabel->text = std::to_string(AdsMgr::GetValue(key)) + "/" + std::to_string(adsAllCount);
        } else {
            nameLabel->text = ChannelBridge::Instance()->PriceLabel(adsId);
        }
    }
    if (button) button->interactable = !IsOwned();
    // Must follow the price block, whose text it overwrites.
    if (nameLabel && IsOwned()) nameLabel->text = Localized("OWNED");
    // Runs on each refresh, so a key that goes back to 0 shows the item again.
    if (!UnlockKey.empty()) object.SetActive(AdsMgr::GetValue(UnlockKey) == 0);
}

void InAppItem_BASE::InitiliazeInAppItem(std::string labelText, int productIndex, bool removesAds) {
    if (nameLabel) nameLabel->text = std::move(labelText);
    inAppItemIndex = productIndex;
    isRemovesAds = removesAds;
    // The price, at once: an item that does not refresh when enabled would otherwise keep the placeholder.
    InitData();
}

void InAppItem_BASE::OnEnable() {
    UnbiasedTimerGetter::OnEnable();
    // Stopping first keeps a second countdown from running beside the first. isCoroutineRunning
    // remembers that the offer was still open when the item was hidden.
    StopAllRoutines();
    if (isCoroutineRunning) StartRoutine(LimitedTimeCountdown());
    InitData();
}

// A missing store counts as a failed delivery: BuyItem then refunds the price, and an advert
// series keeps its count.
bool InAppItem_BASE::BuyThisItem() {
    InAppManager* store = InAppManager::Instance.Get();
    return store && store->BuyConsumable(inAppItemIndex, -1);
}

void InAppItem_BASE::WatchAdvert(std::function<bool()> onLast) {
    const int watched = AdsMgr::GetValue(key);
    std::function<void()> onWatched;
    // With adsAllCount 3, the adverts started at counts 0 and 1 store 1 and 2; the one started at
    // 2 runs onLast and resets the count to 0. With adsAllCount 1 the first advert is already the
    // last.
    if (watched < adsAllCount - 1) {
        onWatched = [this, watched] {
            AdsMgr::SetValue(key, watched + 1);
            InitData();
        };
    } else {
        onWatched = [this, onLast = std::move(onLast)] {
            // An item that could not be delivered keeps its count, so the next advert tries again.
            if (onLast()) AdsMgr::SetValue(key, 0);
            InitData();
        };
    }
    // The callbacks capture `this` and run when the advert is over, by which time the item may be
    // gone; hence WhileAlive.
    ChannelBridge::Instance()->ShowRewardedAdvert(adsId, WhileAlive(this, std::move(onWatched)));
}

void InAppItem_BASE::BuyItem() {
    if (IsOwned()) return;
    if (adsAllCount >= 1 && adsAllCount <= 10) return WatchAdvert([this] { return BuyThisItem(); });
    if (adsAllCount == kCurrencyMode) {
        GameProgress& progress = *GameProgress::Instance;
        // Too low a balance ends here, before anything is booked.
        if (!progress.IsMoneySufficient(costPrize, currencyInGame, true)) return;
        progress.MoneyChange(-costPrize, currencyInGame, CurrencySource::InApp);
        // A purchase that could not be delivered costs nothing.
        if (!BuyThisItem()) {
            progress.MoneyChange(costPrize, currencyInGame, CurrencySource::InApp);
            progress.SaveAllData();
        }
        return;
    }
    // What the channel sells it delivers itself; the label may have changed.
    ChannelBridge::Instance()->Purchase(adsId, WhileAlive(this, [this] { InitData(); }));
}

void InAppItem_BASE::ActivateLimitedTimeOffer(std::string saveName, const Config_InApp_Value& offer) {
    _countdownTimesSaveName = std::move(saveName);
    _secondsToAddToTimerOnReset = offer.offerTime * 3600;
    config_InApp_Value = offer;
    // The end saved under this name wins over the new one, so calling this again does not extend
    // the offer. An offerTime of 24 gives 86400 seconds, counted from the first activation.
    unbiasedTimerEndTimestamp =
        ReadTimestamp(_countdownTimesSaveName, Clocks::TrustedNow().AddSeconds(_secondsToAddToTimerOnReset));
    WriteTimestamp(_countdownTimesSaveName, unbiasedTimerEndTimestamp);
    // An end that has already passed hides the frame and the counter, and no routine starts.
    isTimeUp = UnbiasedRemaining().TotalSeconds() <= 0;
    isCoroutineRunning = !isTimeUp;
    if (promotionFrame) promotionFrame->SetActive(!isTimeUp);
    if (counterText) counterText->object.Parent()->SetActive(!isTimeUp);
    // A hidden tab starts the countdown when it is shown.
    if (isCoroutineRunning && object.IsActive()) {
        StopAllRoutines();
        StartRoutine(LimitedTimeCountdown());
    }
}

Routine InAppItem_BASE::LimitedTimeCountdown() {
    while (true) {
        const std::string text = CountdownTimerFormatted();
        if (counterText) counterText->text = text;
        if (isTimerZero) break;
        co_yield NextPhysicsStep;
    }
    isTimeUp = true;
    // Cleared so that OnEnable does not start a finished countdown again.
    isCoroutineRunning = false;
    if (promotionFrame) promotionFrame->SetActive(false);
    if (counterText) counterText->object.Parent()->SetActive(false);
}

// Currencies

void InAppItem::SetItemInfo() {
    if (valueText && !valueAndCurrencies.empty()) valueText->text = Strings::Score(valueAndCurrencies.front().value);
    if (!removeAds) {
        if (SceneObject* text = object.FindChild("RemoveAdsText")) removeAds = *text;
    }
    if (removeAds) {
        // Sibling indexes start at 0, so 3 is the fourth item. The position in the scene decides
        // what is sold: ActionAfterItemIsBought removes adverts by this flag, and moving an item
        // can change it. Without a "RemoveAdsText" child the flag keeps its value.
        isIncludesRemoveAds = object.SiblingIndex() >= 3;
        removeAds->SetActive(isIncludesRemoveAds);
    }
}

void InAppItem::ActionAfterItemIsBought(std::string_view sourceId) {
    GameProgress& progress = *GameProgress::Instance;
    for (const ValueAndCurrency& entry : valueAndCurrencies) {
        // A zero amount is neither booked nor announced; the others get a popup per entry.
        if (entry.value == 0) continue;
        progress.MoneyChange(entry.value, entry.currency, CurrencySource::InApp, sourceId);
        EventManager::ShowPopUp(
            PopUpType::RewardMessage,
            std::make_shared<PopUpRewardMessage>(GameConstants::Instance->GetRewardType(entry.currency), entry.value));
    }
    if (isIncludesRemoveAds) {
        progress.SetAds(1);
        progress.SaveAllData();
    }
}

void InAppItem::SetMoreValue() {
    if (!infoText) return;
    // A `more` of 25 puts "25" into the text; 0 or less empties it and hides "Info", which is
    // looked up under the label's grandparent.
    const bool shows = more > 0;
    infoText->text = shows ? Localized("XX_MORE_PERC", std::to_string(more)) : std::string();
    if (SceneObject* info = infoText->object.Parent()->Parent()->FindChild("Info")) info->SetActive(shows);
}

// Tickets

void InAppItem_Ticket::OnEnable() {
    // Forgets a purchase begun before the item was hidden, so a late balance update does not
    // complete it.
    isBuyActionStarted = false;
    InAppItem_BASE::OnEnable();
    Listen(EventManager::OnTicketAmountUpdatedAction, &InAppItem_Ticket::EventManager_OnTicketAmountUpdated);
}

void InAppItem_Ticket::BuyItem() {
    if (adsAllCount == kCurrencyMode) return;
    WatchAdvert([this] {
        // Set before the balance is requested, so that an answer arriving at once is still taken
        // as this purchase's.
        isBuyActionStarted = true;
        EventManager::ShowPopUp(PopUpType::WaitPanel, std::make_shared<PopUpWaitPanelMessage>());
        BackendCurrencyManager::Instance->GetInventory();
        // True lets WatchAdvert reset the advert count as soon as the balance has been requested.
        return true;
    });
}

void InAppItem_Ticket::EventManager_OnTicketAmountUpdated(int ticketAmount) {
    // The event also reports ticket changes that this item did not ask for. The flag filters those
    // out, and it is cleared before buying so that an update caused by the purchase cannot buy
    // again.
    if (!isBuyActionStarted) return;
    isBuyActionStarted = false;
    EventManager::ShowPopUp(PopUpType::WaitPanel, std::make_shared<PopUpWaitPanelMessage>(true));
    // -1 means that the balance could not be had: nothing is bought and the player gets an error
    // message.
    if (ticketAmount != -1) {
        if (InAppManager* store = InAppManager::Instance.Get()) store->BuyConsumable(inAppItemIndex, tierIndex);
        return;
    }
    EventManager::ShowPopUp(PopUpType::InfoMessage,
                            std::make_shared<PopUpInfoMessage>(Localized("SOMETHING_WENT_WRONG"), Localized("OOPS")));
}

// Card packs

void InAppItemCardPacks::SetItemInfo() {
    // Fills the text once; one that is already set is kept. Amounts of 5000, 3, 3 and 3 give XX
    // the formatted 5000, YY 3 (the first card kind) and ZZ 3 + 3 + 3 = 9. Two entries are needed
    // because index 1 is read.
    if (itemInfoString.empty() && valueAndCurrencies.size() >= 2) {
        int cards = 0;
        for (std::size_t i = 1; i < valueAndCurrencies.size(); ++i) cards += valueAndCurrencies[i].value;
        const std::string arguments[] = {Strings::Score(valueAndCurrencies[0].value),
                                         std::to_string(valueAndCurrencies[1].value), std::to_string(cards)};
        itemInfoString = Localized("Card_Pack_Info");
        const char* marks[] = {"XX", "YY", "ZZ"};
        for (int i = 0; i < 3; ++i) itemInfoString = Strings::ReplaceAll(itemInfoString, marks[i], arguments[i]);
    }
    if (infoText) infoText->text = itemInfoString;
    // The reward popup shows this sprite, so the picture on the button serves when none was set.
    if (!caseSprite) {
        if (SceneObject* image = object.FindChild("Image")) {
            if (const auto* picture = image->Find<Image>()) caseSprite = picture->sprite;
        }
    }
}

void InAppItemCardPacks::ActionAfterItemIsBought(std::string_view sourceId) {
    GameProgress& progress = *GameProgress::Instance;
    for (const ValueAndCurrency& entry : valueAndCurrencies) {
        if (entry.value != 0) progress.MoneyChange(entry.value, entry.currency, CurrencySource::InApp, sourceId);
    }
    // One message stands for the whole pack, where InAppItem shows one per currency.
    EventManager::ShowPopUp(PopUpType::RewardMessage,
                            std::make_shared<PopUpRewardMessage>(caseSprite, itemInfoString, mascotColor));
    EventManager::InAppPurchaseHappened();
}

// The mechanic and the removal of adverts

void InAppItemMechanic::ActionAfterItemIsBought(std::string_view) {
    // During the tutorial nothing is granted, unlike the removal of adverts below, which skips
    // just its message.
    if (GameManager::Instance->isTutorialOn) return;
    GameProgress& progress = *GameProgress::Instance;
    // Set before UpdateTireSliders, so that listeners find the mechanic already in place.
    progress.SetMechanic(1);
    EventManager::UpdateTireSliders();
    EventManager::ShowPopUp(PopUpType::RewardMessage, std::make_shared<PopUpRewardMessage>(
                                                          mechanicSprite, Localized("Mechanic_Bought"), mascotColor));
    progress.SaveAllData();
}

bool InAppItemMechanic::IsOwned() const {
    return GameProgress::Instance->allData.isMechanic != 0;
}

bool InAppItemRemoveAds::IsOwned() const {
    return GameProgress::Instance->allData.isAdsRemoved != 0;
}

void InAppItemRemoveAds::ActionAfterItemIsBought(std::string_view) {
    GameProgress& progress = *GameProgress::Instance;
    progress.SetAds(1);
    // Saved before the tutorial check, so the removal is kept even when no message follows.
    progress.SaveAllData();
    if (GameManager::Instance->isTutorialOn) return;
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(Localized("ADS_REMOVED", true),
                                                                                       Localized("CONGRATULATIONS")));
}

}  // namespace polvera
