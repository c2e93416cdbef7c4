/*
 * Builds the card for one store product and connects it to the item component that sells it.
 * AddStoreCard picks a builder by the product's category; each builder makes the panel, adds the
 * item to it, fills the item's fields with the labels and objects it creates, and ends with
 * AddBuyButton. Only then does the product's own SetUp run on the finished item. The card, the
 * item and the button's listener are tied together by the product's name and by references to the
 * same labels.
 */
#include "scenes/economy/store/store_cards.h"

#include "art/picture/lettering.h"
#include "engine/core/resources.h"
#include "game/economy/store/in_app_item_bundle.h"
#include "game/economy/store/in_app_manager.h"
#include "game/economy/store/store_table.h"
#include "game/foundation/game_constants.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;
using enum InAppItemCategory;

constexpr Color kViolet = Color::Hex(0x9B6BFF);

SpritePtr StorePicture(std::string_view name) {
    return Resources::Load<const Sprite>("Pictures/" + std::string(name));
}

SpritePtr CurrencyIcon(CurrencyInGame currency) {
    return GameConstants::Instance->currencyIconDict.at(currency);
}

/// What a card shows above its price.
std::string PictureOf(const StoreProduct& product) {
    // A picture named by the product wins over its category's. Card packs have no case of their
    // own and take the default.
    if (!product.picture.empty()) return product.picture;
    switch (product.category) {
        case Gold: return "Gold_Pile";
        case Cash: return "Money_Pile";
        case Ticket: return "Ticket";
        case CarBundle: return "Car_Bundle";
        default: return "Cards";
    }
}

// Tickets, the mechanic and the advert removal share the default accent light.
Color LightOf(InAppItemCategory category) {
    switch (category) {
        case Gold:
        case CarBundle: return Colors().gold;
        case Cash: return Colors().success;
        case Mod_Cards: return kViolet;
        default: return Colors().accent;
    }
}

SceneObject& AddCard(SceneObject& list, const StoreProduct& product, float width) {
    SceneObject& card = AddPanel(list, product.name, Sized(width, 0), Look::Card);
    AddPicture(card, "Glow", TopBand(300, {0, 0, 0}), GlowSprite(), LightOf(product.category).WithAlpha(0.3f));
    return card;
}

/// The price, or the adverts watched, on a button along the bottom: it is what buys the item.
void AddBuyButton(InAppItem_BASE& item, const StoreProduct& product) {
    // A product with a count of adverts is paid for by watching them, so its button shows a play
    // icon in place of a currency.
    const bool isAdvert = product.adverts > 0;
    Button& buy = AddButton(item.object, "Buy Button", BottomBand(100, {24, 0, 24, 24}),
                            {"0", "", isAdvert ? Look::Primary : Look::Gold, Type::Heading});
    Label& price = TextOf(buy);
    price.style.align = Align::Right;
    // The left inset of 110 clears both icons, which end at 36 + 64 = 100 and 30 + 72 = 102.
    RectTransform::Of(price.object).Place(Fill({110, 0, 36, 0}));
    if (isAdvert) {
        AddIcon(buy.object, "Icon", Left({64, 64}, {36, 0}), "play-circle", InkOn(Look::Primary));
    } else {
        AddPicture(buy.object, "Icon", Left({72, 72}, {30, 0}), CurrencyIcon(product.price.currency));
    }
    // The item and its listener are given the same label and the same button, so a change made
    // through either shows on this one button.
    item.nameLabel = price;
    item.button = buy;
    auto& listener = buy.object.Add<InAppItemListener>();
    listener.inAppItemKey = product.name;
    listener.tartgetText = price;
    listener.button = buy;
    // The handler holds a reference to the item, which must therefore live as long as the button
    // can be pressed. Both belong to the same card.
    buy.onClick.Bind(&item, [&item] { item.BuyItem(); });
}

Label& AddAmount(SceneObject& card, float fromTop, CurrencyInGame currency, float size = 76) {
    SceneObject& row = AddRow(card, "Amount", TopBand(96, {24, fromTop, 24}), {.gap = 12, .align = 0.5f});
    AddPicture(row, "Icon", Sized(76, 76), CurrencyIcon(currency));
    return AddLabel(row, "Value", Sized(220, 0), Type::Number, "0", {.color = Colors().gold, .size = size});
}

/// The "more" badge, whose child "Text" the item fills.
Label& AddMoreBadge(SceneObject& card) {
    Plate& badge = AddBadge(card, "Info", TopRight({210, 56}, {18, 18}), {}, Colors().success);
    return TextOf(badge);
}

InAppItem& AddCurrencyCard(SceneObject& list, const StoreProduct& product) {
    SceneObject& card = AddCard(list, product, 330);
    // Both branches yield an InAppItem&, so the ticket's item has to stay derived from InAppItem.
    InAppItem& item = product.category == Ticket ? card.Add<InAppItem_Ticket>() : card.Add<InAppItem>();
    item.valueAndCurrencies = product.contents;
    item.more = product.more;
    AddPicture(card, "Image", Top({230, 230}, {0, 40}), StorePicture(PictureOf(product)));
    // The amount's icon comes from the first entry, so a product on this card needs at least one
    // entry in its contents: front() of an empty vector is undefined.
    item.valueText = AddAmount(card, 285, product.contents.front().currency);
    item.infoText = AddMoreBadge(card);
    // The row is made for every currency product, whether or not it removes adverts, and handed to
    // the item. It starts 150 above the card's bottom, clear of the buy button, which ends at 24 +
    // 100 = 124.
    SceneObject& noAds = AddRow(card, "RemoveAdsText", BottomBand(50, {24, 0, 24, 150}), {.gap = 10, .align = 0.5f});
    AddIcon(noAds, "Icon", Sized(44, 44), "filmstrip-off", Colors().success);
    Localizing(AddLabel(noAds, "Text", Sized(230, 0), Type::Caption, {}, {.color = Colors().success}), "NO_ADS");
    item.removeAds = noAds;
    AddBuyButton(item, product);
    return item;
}

InAppItemCardPacks& AddCardPack(SceneObject& list, const StoreProduct& product) {
    SceneObject& card = AddCard(list, product, 440);
    auto& item = card.Add<InAppItemCardPacks>();
    item.valueAndCurrencies = product.contents;
    item.mascotColor = kViolet;
    AddPicture(card, "Image", Top({190, 190}, {0, 30}), StorePicture(PictureOf(product)));
    item.infoText = AddLabel(card, "Info", TopBand(60, {28, 230, 28}), Type::Heading, {}, {.align = Align::Center});
    // Each kind of card in the pack, with its count.
    SceneObject& cards = AddGrid(card, "Cards", TopBand(182, {28, 300, 28}), {150, 54}, {.gap = 10, .align = 0.5f});
    // Entry 0 gets no chip, so contents of four entries make three chips, and contents of one or
    // none make no chip. The grid has room for six: 384 between the insets takes two cells of 150
    // with a gap of 10, and 182 is three rows of 54 with two gaps.
    for (std::size_t i = 1; i < product.contents.size(); ++i) {
        const ValueAndCurrency& entry = product.contents[i];
        AddChip(cards, std::string(EnumName(entry.currency)), Sized(150, 54), CurrencyIcon(entry.currency), kWhite,
                std::to_string(entry.value));
    }
    AddBuyButton(item, product);
    return item;
}

/// A line of what a bundle holds: an icon and a text.
Label& AddBundleLine(SceneObject& column, std::string name, SpritePtr icon) {
    SceneObject& line = AddBox(column, std::move(name), Sized(0, 46));
    AddPicture(line, "Icon", Left({44, 44}), std::move(icon));
    return AddLabel(line, "Text", Fill({60, 0, 0, 0}), Type::Heading, {}, {.size = 34});
}

InAppItemBundle& AddBundleCard(SceneObject& list, const StoreProduct& product) {
    SceneObject& card = AddCard(list, product, 560);
    auto& item = card.Add<InAppItemBundle>();
    // The product must name a bundle that exists, because its reward is dereferenced on the next
    // line for the picture and the name.
    item.inAppItems = CarBundleReward_SO::Named(product.bundle);
    const BundleReward& bundle = *item.inAppItems.bundleReward;
    AddPicture(card, "Car", Top({280, 210}, {0, 8}), bundle.CarSprite());
    Plate& carClass = AddBadge(card, "Class", TopLeft({84, 84}, {24, 24}), "E", Colors().gold);
    item.carClassText = TextOf(carClass);
    Localizing(AddLabel(card, "Name", TopBand(56, {28, 220, 28}), Type::Heading, {}, {.align = Align::Center}),
               bundle.rewardInfoKey);

    // The height fits four lines exactly: 4 * 46 + 3 * 4 = 196. A fifth would need 50 more.
    SceneObject& column = AddColumn(card, "Contents", TopBand(196, {40, 282, 28}), {.gap = 4});
    item.carClassInfoText = AddBundleLine(column, "Car", art::Icon("car"));
    item.goldText = AddBundleLine(column, "Gold", CurrencyIcon(CurrencyInGame::Gold));
    item.moneyText = AddBundleLine(column, "Money", CurrencyIcon(CurrencyInGame::Money));
    item.totalCardCountText = AddBundleLine(column, "Cards", StorePicture("Cards"));
    // Found by the name given to the line above, so the two strings must change together. The
    // label shares that line, at its right end.
    item.carCardInfoCount =
        AddLabel(column.Child("Cards"), "Each", RightBand(250), Type::Caption, {}, {.align = Align::Right});
    SceneObject& noAds = AddBox(card, "Remove Ads", TopRight({230, 50}, {24, 36}));
    AddIcon(noAds, "Icon", Left({44, 44}), "filmstrip-off", Colors().success);
    Localizing(AddLabel(noAds, "Text", Fill({54, 0, 0, 0}), Type::Caption, {}, {.color = Colors().success}), "NO_ADS");
    item.removeADs = noAds;

    // A running offer: its frame, its countdown and what it saves.
    SceneObject& frame = AddBox(card, "Promotion Frame", Fill(-4, -4));
    // Four bars, 6 thick, make the border. The frame reaches 4 beyond the card, so each bar covers
    // 2 of the card's edge.
    for (const Placement& side : {TopBand(6), BottomBand(6), LeftBand(6), RightBand(6)}) {
        AddPlate(frame, "Side", side, Look::Flat, Colors().gold);
    }
    frame.SetActive(false);
    item.promotionFrame = frame;
    SceneObject& countdown = AddPanel(card, "Countdown", Top({300, 60}, {0, -30}), Look::Gold);
    AddIcon(countdown, "Icon", Left({40, 40}, {20, 0}), "timer", InkOn(Look::Gold));
    item.counterText = AddLabel(countdown, "Text", Fill({70, 0, 20, 0}), Type::Heading, {},
                                {.align = Align::Center, .color = InkOn(Look::Gold), .size = 34});
    countdown.SetActive(false);
    // Only an offer gets these two labels. For other bundles discountRateText and oldPrice stay
    // unset, which code that uses them has to allow for.
    if (product.isOffer) {
        item.discountRateText = TextOf(AddBadge(card, "Discount", TopRight({140, 60}, {20, 40}), {}, Colors().accent));
        SceneObject& old = AddBox(card, "Old Price", TopRight({160, 44}, {24, 110}));
        item.oldPrice = AddLabel(old, "Text", Fill(), Type::Heading, {},
                                 {.align = Align::Right, .color = Colors().mutedText, .size = 34});
        // The line through the old price runs from a fifth of the box's width to its right end,
        // 128 of 160, and is 4 thick: 2 on each side of the middle.
        AddDivider(old, "Strike", Between({0.2f, 0.5f}, {1, 0.5f}, {0, -2, 0, -2}));
    }
    AddBuyButton(item, product);
    return item;
}

InAppItem_BASE& AddExtraCard(SceneObject& list, const StoreProduct& product) {
    SceneObject& card = AddCard(list, product, 520);
    const bool isMechanic = product.category == Mechanic;
    // The two item types meet only in their base, hence the pointer. Both branches set it, so it
    // is not null when it is dereferenced below.
    InAppItem_BASE* item = nullptr;
    if (isMechanic) {
        auto& mechanic = card.Add<InAppItemMechanic>();
        mechanic.mechanicSprite = art::Icon("wrench");
        mechanic.mascotColor = Colors().gold;
        item = &mechanic;
    } else {
        item = &card.Add<InAppItemRemoveAds>();
    }
    AddPicture(card, "Dial", Top({220, 220}, {0, 36}), DialSprite(), LightOf(product.category));
    // Centred on the dial: 81 + 130 / 2 and 36 + 220 / 2 both give 146 from the top.
    AddIcon(card, "Image", Top({130, 130}, {0, 81}), isMechanic ? "wrench" : "filmstrip-off",
            isMechanic ? Colors().gold : Colors().accent);
    Localizing(AddLabel(card, "Name", TopBand(64, {28, 272, 28}), Type::Heading, {}, {.align = Align::Center}),
               isMechanic ? "MECHANIC" : "REMOVE_ADS");
    Localizing(AddLabel(card, "Info", TopBand(150, {36, 336, 36}), Type::Body, {}, {.align = Align::Center}),
               isMechanic ? "MECHANIC_INFO" : "REMOVE_ADS_INFO");
    AddBuyButton(*item, product);
    return *item;
}

}  // namespace

InAppItem_BASE& AddStoreCard(SceneObject& list, const StoreProduct& product) {
    InAppItem_BASE* item = nullptr;
    switch (product.category) {
        case Gold:
        case Cash:
        case Ticket: item = &AddCurrencyCard(list, product); break;
        case Mod_Cards: item = &AddCardPack(list, product); break;
        case CarBundle: item = &AddBundleCard(list, product); break;
        // Mechanic and Remove_Ads arrive here. AddExtraCard treats whatever is not Mechanic as the
        // removal of adverts, so a new category needs a case of its own.
        default: item = &AddExtraCard(list, product);
    }
    // Kept last, so that the item's labels, button and contents are already in place when the
    // product works on it.
    product.SetUp(*item);
    return *item;
}

}  // namespace polvera
