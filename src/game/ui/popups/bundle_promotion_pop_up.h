#pragma once

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/store/bundle_reward.h"
#include "game/ui/popups/pop_up.h"

namespace polvera {

using SpecialDayAndParent = std::map<SpecialDays, Ref<SceneObject>>;

/// Offers a car bundle for a while. Taking it opens the store on that bundle and ends the post-menu queue; declining
/// hands the queue on.
class PopUp_BundlePromotion : public PopUpClass {
public:
    PopUp_BundlePromotion() : PopUpClass(PopUpType::BundlePromotion) {}

    Ref<Label> headerText, callToActionText, discountText;
    Ref<Image> carImage;
    /// Shown when a request carries no bundle.
    std::shared_ptr<const BundleReward> defaultReward;
    /// Each special day's decoration.
    SpecialDayAndParent specialDaysAndParent;
    Ref<SceneObject> promoFrame;
    /// Of the last request: the bundle to show in the store.
    int bundleIndex = 0;

    void OK_Action() override;

    /// The call to action with "@XX" replaced by the class of the bundle's car in its colour; empty for a key that no
    /// language has.
    static std::string CallToAction(const BundleReward& bundle);

private:
    void OnRequest(const PopUpArguments& arguments) override;
};

}  // namespace polvera
