#pragma once

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/crates/crate.h"

namespace polvera {

enum class FreeRewardType { RateUs, LikeUs };

/// A gift, once, for rating the game in the store or for liking the maker's social page. Pressing its button opens
/// the page and then a small claim popup, whose claim button comes after a second and opens the crate's gift. Whether
/// the player really rated or liked is not known, and does not matter.
class RateUsReward : public Component {
public:
    struct FreeRewardTypeInfo {
        std::string saveKeyName, messageText, headerText;
    };

    Crate crate{RewardTypes::Amateur_Crate, CurrencySource::FreeRewards};
    FreeRewardType freeRewardType = FreeRewardType::RateUs;
    Ref<SceneObject> claimPopUpTransform;
    Ref<Button> claimPopUpClaimButton;
    Ref<Label> claimPopUpMessageText, claimPopUpHeaderText;

    bool buttonIsChecked = false;

    /// The gift button's press.
    void GiveReward();
    /// The claim popup's press: gives the gift if it has not been taken yet.
    void ClaimButtonClickedFromClaimPopUp();

    /// By the gift's key in the obscured store.
    static bool IsTaken(FreeRewardType type);
    static std::string SaveKeyName(FreeRewardType type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowTakenState();
    Routine OpenPageAndClaimPopUp();

    std::map<FreeRewardType, FreeRewardTypeInfo> freeRewardDict;
};

}  // namespace polvera
