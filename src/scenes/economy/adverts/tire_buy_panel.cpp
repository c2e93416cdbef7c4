/*
 * Builds the tyre shop as a dialog around one BuyTires component on its root. The status strip
 * hands that component its stock label and mechanic panel, and the four tier cards below send
 * their clicks to its BuyTires_Tier methods. Amounts and prices are read from the same component,
 * so it has to be added before the cards. The finished dialog is stored in the menu's
 * tireBuyPanel.
 */
#include "scenes/economy/adverts/tire_buy_panel.h"

#include "engine/core/resources.h"
#include "game/economy/adverts/free_rewarded_timers.h"
#include "game/economy/adverts/rewarded_ads.h"
#include "game/economy/tires/buy_tires.h"
#include "game/economy/tires/tire_health.h"
#include "game/foundation/strings.h"
#include "game/ui/back_buttons.h"
#include "scenes/economy/adverts/advert_cards.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kWindowSize{1600, 820};
constexpr Vec2 kTierSize{340, 520};

/// The stock and the refill countdown, or the mechanic's note in their place.
void AddStatus(SceneObject& window, BuyTires& shop) {
    SceneObject& status = AddPanel(window, "Status", TopBand(96, {48, Dialog::kHeaderHeight + 8, 48, 0}), Look::Well);
    AddPicture(status, "Icon", Left(Vec2(72), {24, 0}), Resources::Load<const Sprite>("Pictures/Tire"));
    shop.stockText = AddLabel(status, "Stock", LeftBand(220, {116, 0, 0, 0}), Type::Number, "0/10", {.size = 52});
    // The caption stops 250 from the right edge, which leaves 30 between it and the countdown's
    // 220.
    SceneObject& refill = AddBox(status, "Refill", RightBand(760, {.right = 32}));
    Localizing(AddLabel(refill, "Caption", Fill({0, 0, 250, 0}), Type::Caption, {}, {.align = Align::Right}),
               "NEXT_TIRE_IN");
    auto& timer = refill.Add<TireTimer>();
    timer.counterText = AddLabel(refill, "Countdown", RightBand(220), Type::Number, "00:00:00",
                                 {.align = Align::Right, .color = Colors().accent, .size = 48});

    // Added last and filling the whole strip, so showing it covers the stock and the countdown
    // without either being switched off.
    SceneObject& mechanic = AddPanel(status, "Mechanic Panel", Fill(), Look::Card);
    AddIcon(mechanic, "Icon", Left(Vec2(64), {28, 0}), "wrench", Colors().gold);
    Localizing(AddLabel(mechanic, "Text", Fill({116, 0, 32, 0}), Type::Heading, {}, {.color = Colors().gold}),
               "MECHANIC_ACTIVE");
    mechanic.SetActive(false);
    shop.mechanicPanel = mechanic;
}

/// The advert's tier: a tyre, free, with the label of the daily limit's timer.
void AddAdvertTier(SceneObject& row, BuyTires& shop) {
    const AdvertCard card = AddAdvertCard(row, "Tier 1", kTierSize, {"Pictures/Tire", 1, "+1", Colors().success});
    Button& watch = AddAdvertButton(card.card, "Watch Video Button");
    auto& limit = watch.object.Add<FreeRewardedTireTimer>();
    // The card's caption serves as the timer's label, so no fixed text is set for it here.
    limit.counterText = card.caption;
    limit.TimeIcon = AddIcon(card.card, "Time Icon", TopRight(Vec2(48), {20, 20}), "timer").object;
    watch.object.Add<RewardedAdsForTire>();
    // The click goes to the shop and not to the advert component beside the button, so tier 1
    // enters through BuyTires like the paid tiers.
    watch.onClick.Bind(&shop, &BuyTires::BuyTires_Tier1);
}

void AddPriceTier(SceneObject& row, BuyTires& shop, int tier, int amount, int price, CurrencyInGame currency,
                  void (BuyTires::*buy)()) {
    const Color color = currency == CurrencyInGame::Gold ? Colors().gold : Colors().accent;
    // The fan stops at three pictures while the text gives the true number: an amount of 10 shows
    // three tyres and "+10".
    const AdvertCard card = AddAdvertCard(row, "Tier " + std::to_string(tier), kTierSize,
                                          {"Pictures/Tire", std::min(amount, 3), "+" + std::to_string(amount), color});
    Localizing(card.caption, "TIRES");
    AddPriceButton(card.card, "Buy Button", price, currency).onClick.Bind(&shop, buy);
}

}  // namespace

void AddTireBuyPanel(StateMachine_MainMenu& menu) {
    const Dialog dialog = AddDialog(menu.object, "Tire Buy Panel", kWindowSize, {});
    Localizing(dialog.title, "TIRE_SHOP");
    auto& shop = dialog.root.Add<BuyTires>();
    AddStatus(dialog.window, shop);

    // Four cards and three gaps take 4 * 340 + 3 * 32 = 1456 of the window's 1600.
    SceneObject& row = AddRow(dialog.window, "Tiers", Bottom({4 * kTierSize.x + 3 * 32, kTierSize.y}, {0, 48}),
                              {.gap = 32, .align = 0.5f});
    AddAdvertTier(row, shop);
    // Amount, price and method must belong to the same tier. The card shows the first two, but a
    // click runs only the method.
    AddPriceTier(row, shop, 2, shop.tireAmount_2, shop.tier_2, CurrencyInGame::Money, &BuyTires::BuyTires_Tier2);
    AddPriceTier(row, shop, 3, shop.tireAmount_3, shop.tier_3, CurrencyInGame::Gold, &BuyTires::BuyTires_Tier3);
    AddPriceTier(row, shop, 4, shop.tireAmount_4, shop.tier_4, CurrencyInGame::Money, &BuyTires::BuyTires_Tier4);

    auto& key = dialog.root.Add<BackButton_TireBuy>();
    key.stateMachine_MainMenu = menu;
    // The close button runs the back key's own action, so both ways out behave alike. The captured
    // key refers to the component on the dialog's root, not to a local object, so it outlives this
    // function.
    AddButton(dialog.window, "Close Button", TopRight({112, 96}, {-16, -24}), {.icon = "close"})
        .onClick.Bind(&key, [&key] { key.BackButtonAction(); });
    Animate(dialog.root, FadeIn(dialog.root).With(PopIn(dialog.window)).With(SlideIn(row, Edge::Bottom, 0.1f)));
    // An overlay on the menu's object, not a state of its own, so it has no entry in
    // statePanelsDict.
    menu.tireBuyPanel = dialog.root;
}

}  // namespace polvera
