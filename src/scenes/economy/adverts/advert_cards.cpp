/*
 * Builds the parts that reward and shop cards are put together from. AddAdvertCard lays out a card
 * from top to bottom and hands back its amount and caption labels for the caller to fill in.
 * AddAdvertButton and AddPriceButton then place a button at that card's foot. None of them binds a
 * click, so the caller binds the returned button.
 */
#include "scenes/economy/adverts/advert_cards.h"

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/strings.h"

namespace polvera {

using namespace kit;

namespace {

constexpr float kFootHeight = 104, kFootMargin = 24;
constexpr float kPictureSize = 190, kFanStep = 56;

// Both kinds of button use this one placement, so a card has room for one of them, not both.
Placement Foot() {
    return BottomBand(kFootHeight, {kFootMargin, 0, kFootMargin, kFootMargin});
}

}  // namespace

AdvertCard AddAdvertCard(SceneObject& parent, std::string name, Vec2 size, const AdvertCardLook& look) {
    SceneObject& card = AddPanel(parent, std::move(name), Sized(size.x, size.y), Look::Card);
    AddPicture(card, "Glow", Top(Vec2(size.x + 40), {0, -40}), GlowSprite(), look.color.WithAlpha(0.45f));
    SceneObject& pictures = AddBox(card, "Pictures", Top({size.x, kPictureSize}, {0, 40}));
    // Loaded once and shared by the copies.
    const SpritePtr sprite = Resources::Load<const Sprite>(look.picture);
    for (int i = 0; i < look.copies; ++i) {
        // Centres the fan on the card: one copy gets offset 0, two get -28 and 28, three get -56,
        // 0 and 56.
        const float offset = (float(i) - float(look.copies - 1) / 2) * kFanStep;
        // The middle one in front.
        const float lift = look.copies > 2 && i != 1 ? -12.0f : 0.0f;
        AddPicture(pictures, "Picture",
                   Center(Vec2(kPictureSize - 20 * float(look.copies > 2 && i != 1)), {offset, lift}), sprite);
    }
    // Later siblings draw in front, so the second picture is moved to the end. The guard also
    // ensures that Child(1) exists.
    if (look.copies > 2) pictures.Child(1).SetSiblingIndex(pictures.ChildCount() - 1);
    constexpr float kAmountTop = 40 + kPictureSize + 4, kAmountHeight = 84;
    Label& amount = AddLabel(card, "Amount", Top({size.x - 40, kAmountHeight}, {0, kAmountTop}), Type::Number,
                             look.amount, {.align = Align::Center, .color = Colors().gold, .size = 76});
    Label& caption = AddLabel(card, "Caption", Top({size.x - 40, 40}, {0, kAmountTop + kAmountHeight}), Type::Caption,
                              {}, {.align = Align::Center});
    return {card, amount, caption};
}

Button& AddAdvertButton(SceneObject& card, std::string name) {
    Button& watch = AddButton(card, std::move(name), Foot(), {"Watch", "play-circle", Look::Primary});
    Localizing(TextOf(watch), "WATCH_VIDEO");
    watch.object.Add<CanvasGroup>();  // for the advert's button to fade
    return watch;
}

Button& AddPriceButton(SceneObject& card, std::string name, int price, CurrencyInGame currency) {
    Button& buy = AddButton(card, std::move(name), Foot(), {Strings::Score(price), {}, Look::Gold, Type::Heading});
    Label& text = TextOf(buy);
    // The currency picture covers 36 to 100 from the left, so the price's text starts at 100.
    RectTransform::Of(text.object).Place(Fill({100, 8, 30, 8}));
    AddPicture(buy.object, "Currency", Left(Vec2(64), {36, 0}), GameConstants::Instance->currencyIconDict.at(currency));
    return buy;
}

}  // namespace polvera
