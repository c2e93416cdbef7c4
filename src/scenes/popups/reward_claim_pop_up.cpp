/*
 * Builds the full-screen reward-claim panel: dimmed backdrop, masked lights, title, crate, three
 * cards and the claim button. The builder only lays out widgets, prepares their animations and
 * stores references in RewardClaimPopUp and in a RewardCard per card. Card pictures, names and
 * amounts are left for those components to fill in, and they turn a card by firing its animator's
 * triggers.
 */
#include "scenes/popups/reward_claim_pop_up.h"

#include "engine/core/resources.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "scenes/popups/pop_up_window.h"

namespace polvera {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{400, 540};
// Measured from centre to centre: cards 400 wide leave 60 units between them, and the outer edges
// of the row lie 660 from the middle.
constexpr float kCardGap = 460;
// The cards, the crate and the radiance share this height, so the crate stands exactly where the
// middle card appears. Change it here and they move together.
constexpr float kCardsY = 30;

SpritePtr Picture(std::string_view name) {
    return Resources::Load<const Sprite>("Pictures/" + std::string(name));
}

/// A card, closed until a reward turns it over: the reward's name above its picture, the amount below.
RewardCard& AddCard(SceneObject& parent, std::string name, float x) {
    SceneObject& card = AddBox(parent, std::move(name), Center(kCardSize, {x, kCardsY}));
    auto& rewardCard = card.Add<RewardCard>();
    Plate& face = AddPlate(card, "Face", Fill(), Look::Card);
    AddPicture(card, "Glow", Center(Vec2(460), {0, 30}), GlowSprite(), Colors().gold.WithAlpha(0.35f));
    // The closed picture is also what the card shows at first. The card keeps its own reference to
    // it, so it can be shown again after a reward's sprite has replaced it.
    rewardCard.closedCardImage = Picture("Random_Card");
    rewardCard.emptyImage = nullptr;
    rewardCard.rewardImage = AddPicture(card, "Picture", Center(Vec2(300), {0, 30}), rewardCard.closedCardImage);
    rewardCard.rewardNameText =
        AddLabel(card, "Name", TopBand(70, {20, 24, 20, 0}), Type::Heading, {}, {.align = Align::Center});
    SceneObject& amount = AddPlate(card, "Amount", BottomBand(96, {24, 0, 24, 24}), Look::Well).object;
    rewardCard.currencyIcon = AddPicture(amount, "Icon", Left(Vec2(60), {20, 0}), nullptr);
    // The left inset of 90 clears the icon, which ends at 20 + 60 = 80.
    rewardCard.amountText = AddLabel(amount, "Text", Fill({90, 0, 20, 0}), Type::Number, {},
                                     {.align = Align::Center, .color = Colors().gold, .size = 64});

    // Runs on the real clock, and rests in "Closed" until one of the two triggers below fires. The
    // trigger names are plain strings, so they must match what the card's code sends.
    auto& animator = card.Add<Animator>(AnimationClock::Real);
    animator.State("Closed");
    animator.Triggered("idle", PopIn(card).At(0, rewardCard, &RewardCard::PlayCardSlideSFX));
    // The turn is faked by width: the card starts at zero width and slightly tall, then springs to
    // full size in 0.32 seconds while its face cools from gold to white. Its sound starts with the
    // first frame.
    animator.Triggered("turnCard", Clip()
                                       .Stretch(card, {{0, {0, 1.05f, 1}}, {0.32f, {1, 1, 1}, Ease::OutBack}})
                                       .Tint(face, {{0, Colors().gold}, {0.5f, kWhite}})
                                       .At(0, rewardCard, &RewardCard::PlayCardTurnSFX));
    return rewardCard;
}

}  // namespace

void BuildRewardClaimPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<RewardClaimPopUp>();
    SceneObject& panel = AddBox(holder, {});
    MakeFullPanel(panel);
    panel.Add<Image>(nullptr, Colors().backdrop.WithAlpha(0.94f));
    SceneObject& lights = AddBox(panel, "Lights").Add<Mask>().object;
    AddRadiance(lights, Center(Vec2(1300), {0, kCardsY}), Colors().gold);

    Label& title = AddLabel(panel, "Title", Top({1400, 130}, {0, 40}), Type::Title, {},
                            {.align = Align::Center, .size = 100, .hasShadow = true});
    Localizing(title, "YOUR_REWARD");

    SceneObject& crate = AddBox(panel, "Crate", Center(Vec2(560), {0, kCardsY}));
    popUp.crateImage = AddPicture(crate, "Picture", Fill(), nullptr);
    Animate(crate, PopIn(crate).Turn(*popUp.crateImage, {{0.3f, 0}, {0.45f, 8}, {0.6f, -8}, {0.75f, 6}, {0.9f, 0}}));
    popUp.crateAnim = crate;

    // Index 0 is the middle card, not the left one, so the array does not run from left to right
    // across the screen.
    popUp.rewardCards[0] = AddCard(panel, "Middle Card", 0);
    popUp.rewardCards[1] = AddCard(panel, "Left Card", -kCardGap);
    popUp.rewardCards[2] = AddCard(panel, "Right Card", kCardGap);

    Button& claim = AddButton(panel, "Claim Button", Bottom({460, 120}, {0, 50}), {.look = Look::Primary});
    Localizing(TextOf(claim), "CLAIM");
    claim.onClick.Bind(&popUp, &RewardClaimPopUp::CloseRewardClaimPopup);
    Animate(claim.object, PopIn(claim));
    // The same button is stored twice, as an object and as a Button.
    popUp.claimButton = claim.object;
    popUp.confirmButton = claim;

    Animate(panel, FadeIn(panel).With(PopIn(title, 0.1f)));
}

}  // namespace polvera
