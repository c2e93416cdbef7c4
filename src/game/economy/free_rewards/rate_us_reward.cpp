/*
 * Gives a one-time gift for visiting the store page or the social page. GiveReward starts a
 * routine that opens the page and fills the claim popup, and the popup's button leads to the
 * claim. The store's mark for the gift type decides whether it is still due, both when the button
 * is enabled and again at the claim.
 */
#include "game/economy/free_rewards/rate_us_reward.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localize.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "platform/stores.h"

namespace polvera {

std::string RateUsReward::SaveKeyName(FreeRewardType type) {
    // These names are the keys of saved marks: if one changed, a gift already taken would be
    // offered again.
    return type == FreeRewardType::RateUs ? "UserRatedUs" : "UserLikedUs";
}

bool RateUsReward::IsTaken(FreeRewardType type) {
    return ObscuredStore().GetInt(SaveKeyName(type)) == 1;
}

void RateUsReward::OnCreate() {
    // The texts are looked up once, at creation, and the popup later shows these stored copies.
    freeRewardDict = {
        {FreeRewardType::RateUs,
         {SaveKeyName(FreeRewardType::RateUs), Localized("RATE_US_MESSAGE", true), Localized("RATE_US", true)}},
        {FreeRewardType::LikeUs,
         {SaveKeyName(FreeRewardType::LikeUs), Localized("LIKE_US_MESSAGE", true), Localized("LIKE_US", true)}},
    };
}

void RateUsReward::OnEnable() {
    // Once the taken look is set, buttonIsChecked spares further store reads; until then each
    // enable checks again.
    if (!buttonIsChecked && IsTaken(freeRewardType)) ShowTakenState();
}

void RateUsReward::ShowTakenState() {
    Localize& text = object.Child("Text").Get<Localize>();
    text.targetKey = "CLAIMED";
    text.UpdateLocalizeText();
    object.Get<Button>().interactable = false;
    buttonIsChecked = true;
}

void RateUsReward::GiveReward() {
    StartRoutine(OpenPageAndClaimPopUp());
}

Routine RateUsReward::OpenPageAndClaimPopUp() {
    if (freeRewardType == FreeRewardType::RateUs) {
        Links::OpenStorePage();
    } else {
        Links::Open(Settings::Get().socialPage);
    }
    const FreeRewardTypeInfo& info = freeRewardDict.at(freeRewardType);
    claimPopUpClaimButton->object.SetActive(false);
    claimPopUpTransform->SetActive(true);
    claimPopUpMessageText->text = info.messageText;
    claimPopUpHeaderText->text = info.headerText;
    // Clears earlier handlers first, so opening the popup twice doesn't leave two claims on one
    // press.
    claimPopUpClaimButton->onClick.RemoveAll();
    claimPopUpClaimButton->onClick.Add(this, &RateUsReward::ClaimButtonClickedFromClaimPopUp);
    co_yield Seconds(1);
    claimPopUpClaimButton->object.SetActive(true);
}

void RateUsReward::ClaimButtonClickedFromClaimPopUp() {
    // Removed before anything is given, so another press has nothing left to call.
    claimPopUpClaimButton->onClick.RemoveAll();
    if (!IsTaken(freeRewardType)) {
        // The mark goes into the store unflushed and the gift is booked as its popup opens, so that one save keeps
        // both: closing the game afterwards neither loses the gift nor offers it again.
        ObscuredStore().SetInt(SaveKeyName(freeRewardType), 1);
        crate.OpenGiftPanel();
        GameProgress::Instance->SaveAllData();
        ShowTakenState();
    }
    // Outside the check, so the popup closes even when the gift was already taken.
    claimPopUpTransform->SetActive(false);
}

}  // namespace polvera
