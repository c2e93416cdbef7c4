/*
 * Builds the crate room, with a card for each loaded offer, and the badge for the button that
 * leads there. Each card carries a CrateTimer, configured with its offer and then handed the
 * labels, panels and images that change with the crate's state. The helpers fill in that timer's
 * fields as they build, so their order matters: the countdown comes before the advert hint, which
 * is hung on the countdown's panel. The back key is made before the cards because their timers
 * refer to it too.
 */
#include "scenes/economy/crates/crate_room.h"

#include "engine/core/resources.h"
#include "game/economy/crates/crate_timer.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/back_buttons.h"
#include "scenes/garage/screen_parts.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kCrateCardSize{700, 680};
constexpr float kCrateCardGap = 70;

// Holds bare pointers, so the keys must be string literals or other text that outlives the look.
struct CrateLook {
    const char *nameKey, *contentsKey;
    Color color;
};

// Every type but Pro_Crate gets the amateur look, so a new kind of crate needs its own case here.
CrateLook LookOf(RewardTypes crate) {
    if (crate == RewardTypes::Pro_Crate) return {"PRO_CRATE", "PRO_CRATE_CONTENTS", Color::Hex(0xB46CFF)};
    return {"AMATEUR_CRATE", "AMATEUR_CRATE_CONTENTS", Color::Hex(0x35C8FF)};
}

/// "FREE IN" over the countdown, on dark glass.
void AddCountdown(SceneObject& card, CrateTimer& timer) {
    // Takes the same height and distance from the bottom as the card's "Free Text", 84 and 178,
    // since the two take turns in one spot. The buy button ends at 36 + 124 = 160, which leaves 18
    // below them.
    SceneObject& panel = AddPanel(card, "Counter Panel", Bottom({420, 84}, {0, 178}), Look::Glass);
    AddIcon(panel, "Icon", Left({52, 52}, {22, 0}), "timer-sand", Colors().mutedText);
    Localizing(AddLabel(panel, "Caption", LeftBand(150, {88, 0, 0, 0}), Type::Caption, {}, {.size = 24}),
               "CRATE_FREE_IN");
    timer.counterText = AddLabel(panel, "Counter", RightBand(190, {0, 0, 24, 0}), Type::Number, "0:00:00",
                                 {.align = Align::Right, .size = 46});
    timer.counterPanel = panel;
}

/// The crate's one button: "OPEN" when it is free, otherwise its price or the adverts it still needs.
void AddBuyButton(SceneObject& card, CrateTimer& timer, const CrateOffer& offer) {
    // kPaidWithAdverts is a marker in the price field, not a sum to pay. It selects the button's
    // look, its ink and its icon.
    const bool isAdvert = offer.price == CrateTimer::kPaidWithAdverts;
    Button& buy = AddButton(card, "Buy Button", Bottom({560, 124}, {0, 36}),
                            {.icon = {}, .look = isAdvert ? Look::Primary : Look::Gold});
    buy.onClick.Bind(&timer, &CrateTimer::BuyCrateAction);
    const Color ink = InkOn(isAdvert ? Look::Primary : Look::Gold);

    // Lies over the price row in the middle of the button. The timer gets this text as an object,
    // but of the price row it gets only the icon and the label.
    Label& claim = Localizing(AddLabel(buy.object, "Claim Text", Fill(), Type::Button, {},
                                       {.align = Align::Center, .color = ink, .size = 52}),
                              "OPEN_CRATE");
    timer.claimText = claim.object;

    SceneObject& price = AddRow(buy.object, "Price", Center({360, 90}), {.gap = 14, .align = 0.5f});
    // The play icon is fixed for adverts. For a price the image starts without a sprite, and the
    // timer holds it.
    timer.currencyIconImage = isAdvert ? AddIcon(price, "Icon", Sized(70, 70), "play-circle", ink)
                                       : AddPicture(price, "Icon", Sized(72, 72), nullptr);
    timer.priceText = AddLabel(price, "Text", Sized(isAdvert ? 130 : 160, 90), Type::Number, {},
                               {.align = Align::Left, .color = ink, .size = 60});
}

void AddCrateCard(SceneObject& row, const CrateOffer& offer, BackButton_CrateRoom& backKey) {
    const CrateLook look = LookOf(offer.crate.rewardType);
    // The enum's name serves both as the card's object name and as the picture's name in the
    // resource path.
    const std::string name(EnumName(offer.crate.rewardType));
    SceneObject& card = AddPanel(row, name, Sized(kCrateCardSize.x, kCrateCardSize.y), Look::Card);
    auto& timer = card.Add<CrateTimer>();
    timer.Configure(offer);
    timer.backButton_CrateRoom = backKey;

    AddPicture(card, "Glow", Center({620, 620}, {0, 70}), GlowSprite(), look.color.WithAlpha(0.45f));
    Localizing(
        AddLabel(card, "Name", TopBand(64, {30, 26, 30}), Type::Heading, {}, {.align = Align::Center, .size = 52}),
        look.nameKey);
    Localizing(AddLabel(card, "Contents", TopBand(36, {30, 94, 30}), Type::Caption, {},
                        {.align = Align::Center, .color = Lerp(look.color, kWhite, 0.4f), .size = 24}),
               look.contentsKey);
    SceneObject& crate = AddBox(card, "Crate", Center({330, 330}, {0, 60}));
    Image& picture = AddPicture(crate, "Picture", Fill(), Resources::Load<const Sprite>("Pictures/" + name));
    AnimateForever(crate, Pulse(picture));

    Label& free = Localizing(AddLabel(card, "Free Text", Bottom({520, 84}, {0, 178}), Type::Title, {},
                                      {.align = Align::Center, .color = Colors().gold, .size = 72, .hasShadow = true}),
                             "CRATE_FREE");
    AnimateForever(free.object, Pulse(free));
    timer.freeText = free.object;
    AddCountdown(card, timer);
    AddBuyButton(card, timer, offer);

    Plate& badge = AddBadge(card, "Badge", TopRight({170, 54}, {-14, -14}), {}, Colors().gold);
    Localizing(TextOf(badge), "CRATE_FREE");
    // Hidden as built; the timer receives the object.
    badge.object.SetActive(false);
    timer.badge = badge.object;
    if (offer.price == CrateTimer::kPaidWithAdverts) {  // under the button, while the crate is not free
        // A child of the countdown's panel, so it disappears with it. The panel's bottom is 178
        // above the card's, so -176 puts the hint from 2 to 34, just under the button that starts
        // at 36.
        Localizing(AddLabel(*timer.counterPanel, "Advert Hint", Bottom({600, 32}, {0, -176}), Type::Caption, {},
                            {.align = Align::Center, .size = 22}),
                   "CRATE_ADVERTS_HINT");
    }
}

}  // namespace

void AddCrateRoom(StateMachine_MainMenu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Crate Room Panel", "CRATES");
    auto& backKey = screen.Add<BackButton_CrateRoom>();
    backKey.stateMachine_MainMenu = menu;
    const std::vector<CrateOffer> offers = CrateOffer::LoadAll();
    // Each card brings a gap and the last gap is taken off again: two offers give 2 * 770 - 70 =
    // 1470.
    const float width = float(offers.size()) * (kCrateCardSize.x + kCrateCardGap) - kCrateCardGap;
    SceneObject& row = AddRow(screen, "Crates", Center({width, kCrateCardSize.y}, {0, -10}), {.gap = kCrateCardGap});
    for (const CrateOffer& offer : offers) AddCrateCard(row, offer, backKey);
    Button& back = AddBackButton(screen, backKey);
    Animate(screen, SlideIn(row, Edge::Bottom).With(SlideIn(back.object, Edge::Left, 0.1f)));
    menu.statePanelsDict[MainMenuStates::SpecialDelivery] = I_Panel(screen);
}

void AddCrateBadge(Button& cratesButton) {
    auto& marker = cratesButton.object.Add<CrateMainMenuButton>();
    // The negative inset puts the badge outside the button: it is 140 wide and ends 152 past the
    // right edge, so it starts 12 beyond it.
    Plate& badge = AddBadge(cratesButton.object, "Crate Badge", Right({140, 46}, {-152, 0}), {}, Colors().gold);
    Localizing(TextOf(badge), "CRATE_FREE");
    AnimateForever(badge.object, Pulse(badge));
    badge.object.SetActive(false);
    // Both fields name the same object, so hiding it through one hides it for the other.
    marker.badge = badge.object;
    marker.crateAvailableImage = badge.object;
}

}  // namespace polvera
