#pragma once

#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/store/in_app_products.h"
#include "game/online/remote_config/config_records.h"

namespace polvera {

/// The store's product table. It readies the items on its first frame, and turns a purchase paid for with adverts or
/// game currency into the item's grant.
class InAppManager : public Singleton<InAppManager> {
public:
    std::vector<InAppProducts> allProducts;

    const std::vector<InAppProducts>& AllProducts() const { return allProducts; }

    /// Readies every item again, as on the first frame.
    void ResetInAppButtons() { OnFirstFrame(); }
    /// BuyConsumable, for a row with or without a name.
    bool BuyNonConsumable(int productIndex, int discountTier);
    /// Tells the player why a payment failed: 3 declined, 2 paid twice, anything else unknown.
    static void ErrorMessage(int error);
    /// Closes the store's message when it shows.
    static void CloseInitPopup();
    /// Delivers the row's item, unless the row has no name. False when it could not be delivered: what was changed is
    /// put back, and the player is told.
    bool BuyConsumable(int productIndex, int discountTier);
    /// -1 only closes the waiting message.
    bool ProcessPurchase(int productIndex);
    /// The row itself, or the variant that a running offer's discount tier names.
    const InAppProducts& CheckDiscountsAndGetInAppItem(const InAppProducts& row, int index) const;
    /// The offer on that row, while it runs.
    virtual std::optional<Config_InApp_Value> CheckForDiscount(int index) const;
    /// "-30%": what a variant's price saves on the row's, to the nearest percent.
    static std::string DiscountRate(int fullPrice, int discountedPrice);
    /// Of the row, or of one of its variants; -1 for none.
    int indexOfReturningId(std::string_view id) const;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
    bool ShouldShowPopUp(int index, std::string_view baseName) const;
};

/// Tells the player that the store is getting ready.
class InAppInitControl : public Component {
public:
    void ShowInitMessage();
};

/// Holds a buy button until the store knows its product, and gives up after `timeOutLimit`.
class InAppItemListener : public Component {
public:
    /// The product's name.
    std::string inAppItemKey;
    /// Seconds.
    float timeOutLimit = 5;
    Ref<InAppManager> inAppManager;
    /// What the button says; the item's own label refresh follows once the product is known.
    Ref<Label> tartgetText;
    Ref<Button> button;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine WaitForProduct();
    bool IsProductKnown();

    std::string selectedItemPrice;
};

/// Refreshes the items' "more" labels.
class InAppPercentageCalculator : public Component {
public:
    enum class RollThePercentageTo { None, Five };

    Ref<InAppManager> inAppManager;
    std::vector<InAppItemCategory> inAppTypesToCalculatePercentage;
    RollThePercentageTo rollThePercentageTo = RollThePercentageTo::None;

    void SetPercentage();
};

}  // namespace polvera
