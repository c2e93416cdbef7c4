/*
 * Builds the tune panel: an experience box, one card for each row of kTuneRows and a single
 * purchase button. The cards are toggles in one group, and each card's TuneButton holds the
 * selector, its own labels and the shared purchase button with its price and icon. The purchase
 * button therefore has to exist before the cards. At the end the selector is handed to the menu's
 * car selector and the panel is filed under the Tune state.
 */
#include "scenes/garage/tune_screen.h"

#include "game/foundation/game_constants.h"
#include "game/garage/car_selector.h"
#include "game/garage/tune_selector.h"
#include "game/ui/back_buttons.h"
#include "scenes/garage/screen_parts.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

struct TuneRow {
    TuneType type;
    const char* icon;
};
// Sets the order of the cards in the column, of their entrance and of selector.tuneButtons.
constexpr TuneRow kTuneRows[] = {{TuneType::Stock, "car"},
                                 {TuneType::Control, "steering"},
                                 {TuneType::Race, "speedometer"},
                                 {TuneType::Pro_Drift, "fire"}};

constexpr float kCardHeight = 150;

void AddCarExperience(TuneSelector& selector, SceneObject& screen) {
    SceneObject& panel = AddPanel(screen, "Experience", TopLeft({560, 150}, {40, 150}));
    Localizing(AddLabel(panel, "Level Caption", TopLeft({200, 40}, {32, 22}), Type::Caption), "LEVEL");
    selector.carLevelText = AddLabel(panel, "Level", TopLeft({120, 72}, {32, 58}), Type::Number, {},
                                     {.color = Colors().accent, .size = 64});
    selector.xpText =
        AddLabel(panel, "XP Text", TopRight({300, 40}, {32, 22}), Type::Caption, {}, {.align = Align::Right});
    selector.xpSlider = AddProgressBar(panel, "XP Slider", BottomBand(24, {170, 0, 32, 40}));
}

/// The page's one way to pay, which the chosen tune sets to its own price.
struct PurchaseButton {
    // These are references, so the cards all act on the same button, price and icon, and a copy of
    // the struct makes no second button.
    Button& button;
    Label& price;
    Image& icon;
};

PurchaseButton AddPurchaseButton(SceneObject& screen) {
    Button& buy =
        AddButton(screen, "Purchase Button", BottomRight({560, 140}, {40, 40}), {"Buy", "", Look::Gold, Type::Heading});
    Label& caption = TextOf(buy);
    Localizing(caption, "BUY");
    // AddButton centres its label across the button. Here the caption moves to the left, from 48
    // to 48 + 210 = 258, because the icon begins at 560 - 236 - 64 = 260.
    caption.style.align = Align::Left;
    RectTransform::Of(caption.object).Place(LeftBand(210, {48, 0, 0, 0}));
    Label& price = AddLabel(buy.object, "Price", RightBand(220, {0, 0, 44, 0}), Type::Title, "0",
                            {.align = Align::Right, .color = InkOn(Look::Gold)});
    Image& icon = AddPicture(buy.object, "Price Icon", Right({64, 64}, {236, 0}),
                             GameConstants::Instance->currencyIconDict.at(CurrencyInGame::Money));
    buy.object.SetActive(false);
    return {buy, price, icon};
}

TuneButton& AddTuneCard(TuneSelector& selector, SceneObject& column, ToggleGroup& group, const TuneRow& row,
                        const PurchaseButton& purchase) {
    SceneObject& card = AddBox(column, std::string(EnumName(row.type)), Sized(0, kCardHeight));
    auto& toggle = card.Add<Toggle>();
    Plate& background = AddPlate(card, "Background", Fill(), Look::Card);
    background.blocksPointer = true;  // the whole card is the toggle
    toggle.targetGraphic = background;
    toggle.checkmark = AddPlate(card, "Checkmark", Fill(), Look::Selected);
    // The four cards share this group, so choosing one tune releases the one chosen before.
    toggle.SetGroup(&group);

    auto& button = card.Add<TuneButton>();
    button.tuneType = row.type;
    button.toggle = toggle;
    button.tuneSelector = selector;
    button.purchaseButton = purchase.button;
    button.priceText = purchase.price;
    button.priceIcon = purchase.icon;
    button.tuneTypeIcon = AddIcon(card, "Icon", Left({88, 88}, {36, 0}), row.icon, Colors().accent);
    // Anchored at the bottom, so that the name can rise over the lock's text.
    button.nameText =
        AddLabel(card, "Name", Anchored({0, 0}, {215, 60}, {150, TuneButton::kNameY - 30}), Type::Heading);

    SceneObject& lock = AddBox(card, "Locked Panel");
    AddIcon(lock, "Lock", Left({80, 80}, {40, 0}), "lock", Colors().mutedText);
    button.xpToUnlockText = AddLabel(lock, "XP To Unlock", BottomBand(40, {150, 0, 24, 16}), Type::Caption);
    button.lockedPanel = lock;

    button.newImage = AddBadge(card, "New", TopLeft({130, 46}, {150, 14}), {}).object;
    Localizing(TextOf(button.newImage->Get<Plate>()), "NEW");

    Plate& price = AddChip(card, "Price", TopRight({170, 56}, {20, 16}),
                           GameConstants::Instance->currencyIconDict.at(CurrencyInGame::Money), Colors().gold);
    button.cardPrice = price.object;
    button.cardPriceText = TextOf(price);
    selector.tuneButtons.push_back(button);
    return button;
}

}  // namespace

void AddTuneScreen(StateMachine_MainMenu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Tune Panel", "TUNE");
    auto& selector = screen.Add<TuneSelector>();
    AddCarExperience(selector, screen);

    const PurchaseButton purchase = AddPurchaseButton(screen);
    // The 4 and the 3 count the rows of kTuneRows and the gaps between them, so adding a tune
    // means changing them too. With a gap of 20 the column would be 660 high.
    const float height = 4 * kCardHeight + 3 * Metrics().gap;
    SceneObject& column = AddColumn(screen, "Tunes", TopRight({580, height}, {40, 150}), {.gap = Metrics().gap});
    auto& group = column.Add<ToggleGroup>();
    Clip entrance = SlideIn(screen.Child("Experience"), Edge::Left);
    float delay = 0;
    for (const TuneRow& row : kTuneRows) {
        // Each card joins the same clip 0.05 later than the one before it: at 0, 0.05, 0.1 and
        // 0.15.
        entrance =
            entrance.With(SlideIn(AddTuneCard(selector, column, group, row, purchase).object, Edge::Right, delay));
        delay += 0.05f;
    }
    Animate(screen, std::move(entrance));

    // Its own back step answers the back key too, asking before a tune that has not been bought is dropped.
    Button& back = AddButton(screen, "Back Button", BottomLeft({300, 96}, {40, 40}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    // This step sits on the button's own object and needs the purchase button and the selector, so
    // it is wired here and not through AddBackButton.
    auto& backStep = back.object.Add<BackButton_Tune>();
    backStep.purchaseButton = purchase.button;
    backStep.tuneSelector = selector;
    back.onClick.Bind(&backStep, &BackButton_Tune::BackButtonAction);

    // The menu's car selector has to be set before this runs, as it is dereferenced at once.
    CarSelector& garage = *menu.carSelector;
    garage.tuneSelector = selector;
    menu.statePanelsDict[MainMenuStates::Tune] = I_Panel(screen);
}

}  // namespace polvera
