#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/data/save_records.h"
#include "game/foundation/unbiased_timer.h"
#include "game/online/remote_config/config_records.h"

namespace polvera {

/// An offer of the store, on its button. `adsAllCount` says how it is paid for: 1 to 10 is that many rewarded adverts,
/// -1 is `costPrize` of `currencyInGame`, and anything else is a purchase that the channel delivers itself.
class InAppItem_BASE : public UnbiasedTimer {
public:
    static constexpr int kCurrencyMode = -1;

    /// Its row in the store's product table; set by the store.
    int inAppItemIndex = -1;
    CurrencyInGame currencyInGame = CurrencyInGame::Gold;
    int costPrize = 0;
    /// A device-store int: once it is not 0 the item is hidden. Empty for none.
    std::string UnlockKey;
    /// The channel's action code for this item's advert or purchase.
    std::string adsId;
    int adsAllCount = kCurrencyMode;
    /// The device-store int that counts the adverts watched for this item.
    std::string key;

    /// The price, or the adverts watched of those needed.
    Ref<Label> nameLabel, valueText, infoText, counterText;
    /// Shown while a limited-time offer runs.
    Ref<SceneObject> promotionFrame;
    Ref<Button> button;
    bool isRemovesAds = false;
    /// Empty unless an offer record names this item.
    std::optional<Config_InApp_Value> config_InApp_Value;
    bool isTimeUp = false;

    /// Bound to the item's button.
    virtual void BuyItem();
    /// The price label, and whether the item shows at all.
    void InitData();
    /// What is bought once and kept, once bought, says so and cannot be bought again.
    virtual bool IsOwned() const { return false; }

    /// At the store's start, before InitiliazeInAppItem.
    virtual void SetItemInfo() = 0;
    virtual void InitiliazeInAppItem(std::string labelText, int productIndex, bool removesAds);
    /// Grants what the item shows. `sourceId` is the product's name.
    virtual void ActionAfterItemIsBought(std::string_view sourceId) = 0;

    /// Runs a countdown of the offer's hours under `saveName`, begun the first time and kept from then on.
    void ActivateLimitedTimeOffer(std::string saveName, const Config_InApp_Value& offer);

    std::string CountdownTimesSaveName() const override { return _countdownTimesSaveName; }
    int SecondsToAddToTimerOnReset() const override { return _secondsToAddToTimerOnReset; }

protected:
    void OnEnable() override;
    /// The store's purchase of this item; false when it could not be delivered.
    bool BuyThisItem();
    /// The advert count: `onLast` runs when the last of the series has been watched.
    void WatchAdvert(std::function<bool()> onLast);

private:
    Routine LimitedTimeCountdown();

    std::string _countdownTimesSaveName;
    int _secondsToAddToTimerOnReset = -2147483647;
    bool isCoroutineRunning = false;
};

/// Currencies, and from the fourth of its list on the removal of adverts as well.
class InAppItem : public InAppItem_BASE {
public:
    std::vector<ValueAndCurrency> valueAndCurrencies;
    /// Says that the item removes adverts; may be absent.
    Ref<SceneObject> removeAds;
    bool isIncludesRemoveAds = false;
    /// Percent more than the first item of the list gives for its price.
    int more = 0;

    void SetItemInfo() override;
    void ActionAfterItemIsBought(std::string_view sourceId) override;
    /// Shows `more`, or hides the info line.
    void SetMoreValue();
};

/// Tickets are kept by the backend, which is asked for the balance before they are granted.
class InAppItem_Ticket : public InAppItem {
public:
    int tierIndex = -1;

    void BuyItem() override;

private:
    void OnEnable() override;
    void EventManager_OnTicketAmountUpdated(int ticketAmount);

    bool isBuyActionStarted = false;
};

/// A pack of cards with some money.
class InAppItemCardPacks : public InAppItem_BASE {
public:
    std::vector<ValueAndCurrency> valueAndCurrencies;
    SpritePtr caseSprite;
    Color mascotColor{0, 0, 0, 0};
    std::string itemInfoString;

    void SetItemInfo() override;
    void ActionAfterItemIsBought(std::string_view sourceId) override;
};

/// The mechanic: races need no tyres.
class InAppItemMechanic : public InAppItem_BASE {
public:
    SpritePtr mechanicSprite;
    Color mascotColor{0, 0, 0, 0};

    void SetItemInfo() override {}
    void ActionAfterItemIsBought(std::string_view sourceId) override;
    bool IsOwned() const override;
};

class InAppItemRemoveAds : public InAppItem_BASE {
public:
    void SetItemInfo() override {}
    void ActionAfterItemIsBought(std::string_view sourceId) override;
    bool IsOwned() const override;
};

}  // namespace polvera
