/*
 * Builds the modification screen: the list of kinds, a hidden panel of mods for each kind, a
 * preview button, a card counter and the basket. One table of kinds drives the tiles, the panels
 * and the basket rows, so the three share its order. A tile's click goes to its ModSelectButton,
 * which knows the page, while buying and going back go to the basket's manager. The preview
 * component and the basket refer to each other and are linked once both exist. The garage screen
 * has to be built first, since the Modify button is added to it.
 */
#include "scenes/garage/modification_screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/car_selector.h"
#include "game/garage/mod_buttons.h"
#include "game/garage/mod_receipt_manager.h"
#include "game/garage/modification_changer.h"
#include "game/garage/modification_selector.h"
#include "game/ui/back_buttons.h"
#include "game/ui/currency_counters.h"
#include "scenes/garage/screen_parts.h"

namespace polvera {
namespace {

using namespace kit;

/// A kind of the page: its panel's name, its text and its icon in the icon font.
struct KindLook {
    Mods mod;
    const char *name, *key, *icon;
};
// In the order of the page's dictionary, which is that of the kinds' values.
constexpr KindLook kKinds[] = {
    {Mods::Color, "Paint", "MOD_PAINT", "palette"},
    {Mods::Rim, "Rims", "MOD_RIMS", "target"},
    {Mods::Side_Decal, "Livery", "MOD_LIVERY", "sticker"},
    {Mods::Caliper_Color, "Calipers", "MOD_CALIPERS", "disk"},
    {Mods::Glass_Color, "Tint", "MOD_TINT", "blur"},
    {Mods::Camber, "Camber", "MOD_CAMBER", "format-italic"},
    {Mods::Suspension, "Suspension", "MOD_SUSPENSION", "swap-vertical"},
    {Mods::Spoiler, "Spoiler", "MOD_SPOILER", "airplane"},
};

constexpr Vec2 kKindButtonSize{320, 140};
// Two of these and a gap of 16 make 640, which fits the left column's 656 with 16 to spare.
constexpr Vec2 kModButtonSize{312, 244};
// Two kind buttons and the gap between them, 656. The literals repeat kKindButtonSize.x and the
// grid's gap, so change them together.
constexpr float kLeftColumnWidth = 2 * 320 + 16;
constexpr Vec2 kReceiptSize{480, 700};
constexpr float kReceiptRowHeight = 104;

// Goes from the kind to its currency and on to that currency's icon; a currency missing from the
// dictionary gets the general card icon.
SpritePtr CardIcon(Mods mod) {
    const GameConstants& constants = *GameConstants::Instance;
    const auto icon = constants.currencyIconDict.find(constants.GetCurrency(mod));
    return icon == constants.currencyIconDict.end() ? constants.cardsIcon : icon->second;
}

// The list of kinds

void AddKindButton(ModificationSelector& page, SceneObject& grid, const KindLook& kind) {
    SceneObject& tile = AddPanel(grid, std::string(kind.name) + " Button", {}, Look::Card);
    // The click handler is bound to this component, so it is the component that has to know the
    // kind and the page.
    auto& select = tile.Add<ModSelectButton>();
    select.thisMod = kind.mod;
    select.modSelector = page;
    AddPlate(tile, "Stripe", LeftBand(8, {0, 14, 0, 14}), Look::Flat, Colors().accent);
    AddIcon(tile, "Icon", Left({76, 76}, {30, 0}), kind.icon, Colors().accent);
    Localizing(AddLabel(tile, "Text", TopBand(56, {124, 20, 16}), Type::Button), kind.key);
    SceneObject& cards = AddBox(tile, "Cards", BottomBand(50, {124, 0, 16, 22}));
    AddPicture(cards, "Currency Icon", Left({46, 46}), CardIcon(kind.mod));
    select.availableCardAmountText = AddLabel(cards, "Amount", Fill({56, 0, 0, 0}), Type::Number, "x0", {.size = 36});
    tile.Add<Button>().onClick.Bind(&select, &ModSelectButton::OpenSelectedModPage);
}

void AddKindList(ModificationSelector& page, SceneObject& screen) {
    // Eight kinds in two columns make four rows: 4 * 140 + 3 * 16 = 608. A ninth kind would need a
    // fifth row, and with it a new height here and a lower preview button.
    const float height = 4 * kKindButtonSize.y + 3 * 16;
    SceneObject& grid = AddGrid(screen, "Mod Select Panel", TopLeft({kLeftColumnWidth, height}, {40, 170}),
                                kKindButtonSize, {.gap = 16});
    for (const KindLook& kind : kKinds) AddKindButton(page, grid, kind);
    page.modSelectPanel = grid;
    Animate(grid, SlideIn(grid, Edge::Left));
}

// Returns the changer with its modReceiptManager not yet assigned; AddModificationScreens fills it
// in once the basket exists.
ModificationChanger& AddPreviewButton(ModificationSelector& page, SceneObject& screen) {
    // The top is 170 + 608 + 24 = 802, which is 24 below the grid's end at 778. The sum repeats
    // the grid's height in literals.
    Button& button =
        AddButton(screen, "Preview Button", TopLeft({kLeftColumnWidth, 110}, {40, 170 + 4 * 140 + 3 * 16 + 24}),
                  {"Hold to preview", "eye", Look::Glass});
    Localizing(TextOf(button), "HOLD_TO_PREVIEW");
    auto& changer = button.object.Add<ModificationChanger>();
    Plate& hold = AddPlate(button.object, "Hold", Fill(), Look::Primary);
    // AddButton has already made the button's own children; putting the plate first in their order
    // keeps it behind the label and icon.
    hold.object.SetSiblingIndex(0);
    hold.object.SetActive(false);
    changer.hold = hold.object;
    page.modificationPreviewButton = button.object;
    Animate(button.object, SlideIn(button.object, Edge::Left, 0.08f));
    return changer;
}

// A kind's panel

void BuildModButton(SceneObject& root, Mods kind) {
    root.Add<RectTransform>(Sized(kModButtonSize.x, kModButtonSize.y));
    Plate& plate = root.Add<Plate>(Look::Card);
    auto& toggle = root.Add<Toggle>();
    toggle.targetGraphic = plate;
    toggle.checkmark = AddPlate(root, "Selected", Fill(), Look::Selected, Colors().accent);

    auto& button = root.Add<ModButton>();
    button.toggle = toggle;
    toggle.onValueChanged.Bind(&button, &ModButton::OnValueChanged);
    // Both pictures get this one rectangle and start without a sprite; ModButton holds a handle to
    // each.
    const Placement picture = TopBand(180, {14, 12, 14});
    button.imageForColors = AddPicture(root, "Color Image", picture, nullptr);
    button.imageForImages = AddPicture(root, "Image", picture, nullptr);

    SceneObject& price = AddPanel(root, "Price Panel", BottomBand(48, {14, 0, 14, 10}), Look::Glass);
    AddPicture(price, "Currency Icon", Left({38, 38}, {18, 0}), CardIcon(kind));
    button.priceText =
        AddLabel(price, "Price", Fill({64, 0, 20, 0}), Type::Number, "0", {.align = Align::Right, .size = 34});
    button.pricePanel = price.transform;

    // Takes exactly the price panel's band, so the price and the owned mark cover each other
    // unless one is hidden.
    SceneObject& owned = AddBox(root, "Owned", BottomBand(48, {14, 0, 14, 10}));
    AddIcon(owned, "Icon", Right({40, 40}, {14, 0}), "check-circle", Colors().success);
    Localizing(AddLabel(owned, "Text", Fill({16, 0, 64, 0}), Type::Caption, {}, {.color = Colors().success}), "OWNED");
    button.ownedMark = owned;
    button.lockedMark = AddIcon(root, "Lock", TopRight({48, 48}, {16, 16}), "lock", Colors().mutedText).object;
}

void AddKindPanel(ModificationSelector& page, SceneObject& screen, const KindLook& kind) {
    SceneObject& panel = AddBox(screen, std::string(kind.name) + " Panel");
    // Starts hidden, because it lies over the left column that the list of kinds fills. The page
    // finds it by kind in modStatePanelsDict.
    panel.SetActive(false);
    page.modStatePanelsDict[kind.mod] = panel;

    SceneObject& heading = AddBox(panel, "Heading", TopLeft({400, 72}, {40, 150}));
    AddIcon(heading, "Icon", Left({60, 60}), kind.icon, Colors().accent);
    Localizing(AddLabel(heading, "Text", Fill({76, 0, 0, 0}), Type::Heading, {}, {.hasShadow = true}), kind.key);
    // The animation is registered on the panel but targets the heading alone, not the list below
    // it.
    Animate(panel, SlideIn(heading, Edge::Left));

    // A row takes 244 + 16 = 260, so a height of 648 shows two rows and 128 of the third.
    const ScrollList list =
        AddScrollGrid(panel, "Mod List", TopLeft({kLeftColumnWidth, 648}, {40, 240}), kModButtonSize, {.gap = 16});
    list.content.Add<ToggleGroup>();
    auto& buttons = panel.Add<ModButtonList>();
    buttons.mod = kind.mod;
    buttons.buttonsContainer = list.content.Get<RectTransform>();
    // The lambda keeps its own copy of the kind, so building a button later doesn't depend on this
    // function's parameter.
    buttons.buttonTemplate =
        ObjectTemplate{"Mod Button", [mod = kind.mod](SceneObject& root) { BuildModButton(root, mod); }};
    list.content.AddChild(buttons.buttonTemplate);
}

void AddAvailableCards(SceneObject& screen) {
    // The chip ends at 476 + 220 = 696, flush with the left column's 40 + 656, and starts clear of
    // the heading, which ends at 440.
    Plate& chip = AddChip(screen, "Available Cards", TopLeft({220, 72}, {476, 150}), nullptr, kWhite, "x0");
    auto& cards = chip.object.Add<AmountOfCards>();
    cards.amountText = TextOf(chip);
    // Found by child name, so this relies on AddChip calling its picture "Icon".
    cards.icon = chip.object.Child("Icon").Get<Image>();
}

// The receipt

ModReceiptItem& BuildReceiptItem(SceneObject& root) {
    root.Add<RectTransform>(Sized(0, kReceiptRowHeight));
    root.Add<Plate>(Look::Card);
    auto& item = root.Add<ModReceiptItem>();
    item.modPicture = AddPicture(root, "Picture", Left({112, 84}, {10, 0}), nullptr);
    AddLabel(root, "Name", TopBand(40, {134, 12, 110}), Type::Caption);
    AddPicture(root, "Currency Icon", BottomLeft({40, 40}, {134, 12}), nullptr);
    item.itemPriceText = AddLabel(root, "Price", BottomBand(48, {182, 0, 110, 8}), Type::Number, "x0", {.size = 40});
    // The button takes the right 4 + 96 = 100; the name and price stop at 110 to stay clear of it.
    AddButton(root, "Remove Button", Right({96, 96}, {4, 0}), {.icon = "close", .look = Look::Glass})
        .onClick.Bind(&item, &ModReceiptItem::RemoveItemFromBasketAndRefreshList);
    return item;
}

ModReceiptManager& AddReceipt(ModificationSelector& page, SceneObject& screen) {
    SceneObject& receipt = AddBox(screen, "Right Receipt Panel", TopRight(kReceiptSize, {40, 170}));
    // Built by hand rather than from the kit, so that its own surface is the outline that an empty basket hides.
    SceneObject& scroll = AddPanel(receipt, "Scroll View", Fill(), Look::Panel);
    // The insets leave 700 - 96 - 236 = 368 for the rows: three of 104 with two gaps of 10 need
    // 332, and more have to scroll.
    SceneObject& viewport = AddBox(scroll, "Viewport", Fill({18, 96, 18, 236})).Add<Mask>().object;
    // Pinned to the viewport's top edge with the pivot on that edge, so the content grows
    // downwards as its height is fitted to the rows.
    SceneObject& content =
        AddBox(viewport, "Content", Placement{{0, 1}, {1, 1}, {0.5f, 1}})
            .Add<LayoutGroup>(LayoutStyle{
                .flow = Flow::Column, .spacing = 10, .alignment = {0.5f, 1}, .stretches = true, .fit = Fit::Height})
            .object;
    auto& view = scroll.Add<ScrollView>();
    view.content = content.Get<RectTransform>();
    view.horizontal = false;

    // The manager sits on the content object itself, which makes the rows direct children of its
    // own object.
    auto& basket = content.Add<ModReceiptManager>();
    basket.modificationSelector = page;
    basket.receiptItemPrefab = ObjectTemplate{"Receipt Item", [](SceneObject& root) { BuildReceiptItem(root); }};
    // One row per kind is made up front. A row isn't told its kind here: its name and its place in
    // the order of kKinds are what tell it apart.
    for (const KindLook& kind : kKinds) {
        SceneObject& row = content.AddChild(std::string(kind.name) + " Item");
        Localizing(BuildReceiptItem(row).object.Child("Name").Get<Label>(), kind.key);
        Animate(row, PopIn(row));
    }
    Animate(receipt, SlideIn(receipt, Edge::Right));

    SceneObject& buy = AddBox(scroll, "Buy Buttons Panel");
    basket.buyButtonsPanel = buy;
    SceneObject& header = AddBox(buy, "Header", TopBand(80, {28, 18, 28}));
    AddIcon(header, "Icon", Left({52, 52}), "cart", Colors().accent);
    Localizing(AddLabel(header, "Text", Fill({68, 0, 0, 0}), Type::Heading), "BASKET");
    // Counted from the bottom, the buy button fills 24 to 134, the total 134 to 214 and the
    // divider 222 to 224, and the viewport begins at 236. Making one taller means moving those
    // above it.
    AddDivider(buy, "Divider", BottomBand(2, {28, 0, 28, 222}));
    SceneObject& total = AddBox(buy, "Total", BottomBand(80, {28, 0, 28, 134}));
    Localizing(AddLabel(total, "Text", Fill(), Type::Caption), "TOTAL");
    AddPicture(total, "Currency Icon", Right({52, 52}), GameConstants::Instance->cardsIcon);
    basket.totalMoneyPriceText =
        AddLabel(total, "Amount", Fill({0, 0, 64, 0}), Type::Number, "0", {.align = Align::Right, .size = 52});
    Button& purchase =
        AddButton(buy, "Buy Button", BottomBand(110, {28, 0, 28, 24}), {"Buy", "cart", Look::Gold, Type::Title});
    Localizing(TextOf(purchase), "BUY");
    purchase.onClick.Bind(&basket, &ModReceiptManager::TryPurchase);
    return basket;
}

// The button's click and the BackButton_Modification component are both given the basket, so
// leaving the page goes through its manager rather than straight to the menu.
void AddPageBackButton(SceneObject& screen, ModReceiptManager& basket) {
    Button& back = AddButton(screen, "Back Button", BottomLeft({300, 96}, {40, 40}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    back.onClick.Bind(&basket, &ModReceiptManager::BackButtonAction);
    back.object.Add<BackButton_Modification>().modReceiptManager = basket;
}

void AddModifyButton(StateMachine_MainMenu& menu) {
    CarSelector& selector = *menu.carSelector;
    SceneObject& garage = menu.PanelOf(MainMenuStates::Car_Select).GetPanelGameObject();
    // The Start button reaches 520 from the screen's right edge, so 540 leaves a gap of 20. Both
    // are centred 110 above the bottom: 55 + 55 here, 40 + 70 there.
    Button& modify = AddButton(garage, "Modify Button", BottomRight({380, 110}, {540, 55}),
                               {"Modify", "palette", Look::Secondary, Type::Button});
    Localizing(TextOf(modify), "MODIFY");
    modify.onClick.Bind(&selector, &CarSelector::GoToModification);
    selector.modifyButton = modify.object;
}

}  // namespace

// Call it after AddGarageScreen: AddModifyButton at the end asks the menu for the Car_Select
// panel, which that function registers.
void AddModificationScreens(StateMachine_MainMenu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Modification Panel", "MODIFICATIONS");
    auto& page = screen.Add<ModificationSelector>();
    page.stateMachine_MainMenu = menu;
    page.mainMenuCamera = menu.mainMenuCamera;

    AddKindList(page, screen);
    ModificationChanger& changer = AddPreviewButton(page, screen);
    for (const KindLook& kind : kKinds) AddKindPanel(page, screen, kind);
    AddAvailableCards(screen);
    ModReceiptManager& basket = AddReceipt(page, screen);
    // Neither builder could set these links alone, as the changer is made before the basket.
    basket.modificationChanger = changer;
    changer.modReceiptManager = basket;
    AddPageBackButton(screen, basket);

    menu.statePanelsDict[MainMenuStates::Mods] = I_Panel(screen);
    AddModifyButton(menu);
}

}  // namespace polvera
