/*
 * Builds the free-rewards screen as one row of four cards: money, a ticket and two gifts. The
 * first two start an advert straight from their button's click, while the gifts go through
 * RateUsReward and share a single claim popup. That popup has to exist before the gifts, because
 * each gift is given references to its parts. At the end the screen is entered in the menu's
 * dictionary under its state.
 */
#include "scenes/economy/adverts/free_rewards_panel.h"

#include "game/economy/adverts/free_rewarded_timers.h"
#include "game/economy/adverts/rewarded_ads.h"
#include "game/economy/free_rewards/rate_us_reward.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/strings.h"
#include "game/ui/back_buttons.h"
#include "scenes/economy/adverts/advert_cards.h"
#include "scenes/garage/screen_parts.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{380, 560};
constexpr float kCardGap = 36;

void AddFreeMoney(SceneObject& row) {
    const AdvertCard card =
        AddAdvertCard(row, "Free Money", kCardSize, {"Pictures/Money_Pile", 1, "+1,000", Colors().success});
    Localizing(card.caption, "FREE_MONEY");
    Button& watch = AddAdvertButton(card.card, "Watch Video Button");
    auto& advert = watch.object.Add<RewardedAdsForCash>();
    // The amount comes from the component that gives the reward, replacing the text passed to the
    // card, so the label follows cashToGive if that changes.
    card.amount.text = "+" + Strings::Score(advert.cashToGive);
    watch.onClick.Bind(&advert, &RewardedAdsForCash::WatchVideo);
}

// The foot button reaches 104 + 24 = 128 above the card's bottom, so the countdown at 138 clears
// it by 10.
void AddFreeTicket(SceneObject& row) {
    const AdvertCard card = AddAdvertCard(row, "Free Ticket", kCardSize, {"Pictures/Ticket", 1, "+1", Colors().accent});
    Localizing(card.caption, "FREE_TICKET_LIMIT");
    Button& watch = AddAdvertButton(card.card, "Watch Video Button");
    auto& timer = watch.object.Add<FreeRewardedTicketTimer>();
    // Above the button, once the day's tickets are taken.
    Label& countdown = AddLabel(card.card, "Countdown", Bottom({kCardSize.x - 48, 56}, {0, 138}), Type::Number,
                                "00:00:00", {.align = Align::Center, .color = Colors().accent, .size = 44});
    AddIcon(countdown.object, "Icon", Left(Vec2(44), {18, 0}), "timer", Colors().accent);
    // Starts hidden. The icon is the label's child, so the two show and hide together.
    countdown.object.SetActive(false);
    timer.counterText = countdown;
    auto& advert = watch.object.Add<RewardedAdsForTicket>();
    watch.onClick.Bind(&advert, &RewardedAdsForTicket::ShowRewardedAd);
}

/// The popup that the two gifts share: it opens as the page does, and its claim button comes a second later.
struct ClaimPopUp {
    SceneObject& root;
    Button& claim;
    Label& header;
    Label& message;
};

ClaimPopUp AddClaimPopUp(SceneObject& screen) {
    const Dialog dialog = AddDialog(screen, "Claim PopUp", {980, 560}, {});
    AddPicture(dialog.window, "Glow", Left(Vec2(360), {10, -20}), GlowSprite(), Colors().gold.WithAlpha(0.4f));
    AddIcon(dialog.window, "Icon", Left(Vec2(200), {90, -20}), "gift", Colors().gold);
    // The insets keep the text clear of its neighbours: the icon ends at 90 + 200 = 290 from the
    // left, and the claim button reaches 40 + 112 = 152 from the bottom.
    Label& message = AddLabel(dialog.window, "Message", Fill({340, Dialog::kHeaderHeight + 20, 50, 170}), Type::Body);
    Button& claim =
        AddButton(dialog.window, "Claim Button", BottomRight({360, 112}, {50, 40}), {"Claim", "gift", Look::Gold});
    Localizing(TextOf(claim), "CLAIM");
    Animate(dialog.root, FadeIn(dialog.root).With(PopIn(dialog.window)));
    Animate(claim.object, PopIn(claim));
    return {dialog.root, claim, dialog.title, message};
}

// Any type other than RateUs gets the texts, names and icon of LikeUs, so a third kind of gift
// needs its own case here.
void AddGift(SceneObject& row, const ClaimPopUp& popUp, FreeRewardType type, RewardTypes crate) {
    const bool isRate = type == FreeRewardType::RateUs;
    // The crate's enum name is part of the picture's path, so renaming the enum value means
    // renaming the picture too.
    const std::string picture = "Pictures/" + std::string(EnumName(crate));
    const AdvertCard card =
        AddAdvertCard(row, isRate ? "Rate Us" : "Like Us", kCardSize, {picture, 1, {}, Colors().gold});
    // A crate's name stands where other cards show a number, so it is set at 48 instead of the
    // card's 76.
    Localizing(card.amount, GameConstants::Instance->rewardTypeDict.at(crate).name).style.size = 48;
    Localizing(card.caption, isRate ? "RATE_US_GIFT" : "LIKE_US_GIFT");
    Button& button = AddButton(card.card, isRate ? "Rate Us Button" : "Like Us Button",
                               BottomBand(104, {24, 0, 24, 24}), {" ", isRate ? "star" : "thumb-up", Look::Gold});
    Localizing(TextOf(button), isRate ? "RATE_US" : "LIKE_US");
    auto& gift = button.object.Add<RateUsReward>();
    gift.freeRewardType = type;
    gift.crate = {crate, CurrencySource::FreeRewards};
    // Both gifts hold the same popup, button and labels, so whatever one gift leaves in them is
    // still there for the other.
    gift.claimPopUpTransform = popUp.root;
    gift.claimPopUpClaimButton = popUp.claim;
    gift.claimPopUpHeaderText = popUp.header;
    gift.claimPopUpMessageText = popUp.message;
    button.onClick.Bind(&gift, &RateUsReward::GiveReward);
}

}  // namespace

void AddFreeRewardsPanel(StateMachine_MainMenu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Free Rewards Panel", "FREE_REWARDS");
    // Wide enough for exactly four cards and three gaps: 4 * 380 + 3 * 36 = 1628.
    SceneObject& row = AddRow(screen, "Rewards", Center({4 * kCardSize.x + 3 * kCardGap, kCardSize.y}, {0, -10}),
                              {.gap = kCardGap, .align = 0.5f});
    AddFreeMoney(row);
    AddFreeTicket(row);
    auto& key = screen.Add<BackButton_FreeRewards>();
    key.stateMachine_MainMenu = menu;
    AddBackButton(screen, key);
    // Above the rest of the screen.
    const ClaimPopUp popUp = AddClaimPopUp(screen);
    // The gifts come after the popup they refer to, but they join the row, which is an earlier
    // sibling, so the popup still covers them.
    AddGift(row, popUp, FreeRewardType::RateUs, RewardTypes::Pro_Crate);
    AddGift(row, popUp, FreeRewardType::LikeUs, RewardTypes::Amateur_Crate);
    menu.statePanelsDict[MainMenuStates::Free_Rewards] = I_Panel(screen);
    Animate(screen, SlideIn(row, Edge::Bottom));
}

}  // namespace polvera
