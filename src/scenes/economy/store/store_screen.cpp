/*
 * Builds the store over the main menu: a veil, a row of tabs, a page of cards for each tab and a
 * back button. StoreTabs ties each menu state to its title and to the product categories on its
 * page. AddStoreScreen makes the InAppManager first, since AddTabContents files each product's
 * card in it and registers the page and its toggle with the menu. From then on a toggle that turns
 * on calls the menu's action for its state through OpenTab.
 */
#include "scenes/economy/store/store_screen.h"

#include "art/picture/lettering.h"
#include "engine/core/resources.h"
#include "game/economy/store/in_app_item_bundle.h"
#include "game/economy/store/in_app_manager.h"
#include "game/economy/store/in_app_panel_controller.h"
#include "game/economy/store/store_table.h"
#include "game/foundation/game_constants.h"
#include "game/ui/back_buttons.h"
#include "scenes/economy/store/store_cards.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;
using Menu = StateMachine_MainMenu;

/// What the tabs' page holds on a 16:9 screen.
constexpr float kCardHeight = 620;

// One tab: the menu state that it stands for, the localization key of its title and the categories
// it gathers. A tab may hold several, as the extras do.
struct StoreTab {
    MainMenuStates state;
    const char* titleKey;
    std::vector<InAppItemCategory> categories;
};

const std::vector<StoreTab>& StoreTabs() {
    using enum MainMenuStates;
    using enum InAppItemCategory;
    // Built on the first call and shared after that. The order here is the order of the toggles,
    // which are matched to these entries by index.
    static const std::vector<StoreTab> tabs = {
        {InAppGold, "GOLD", {Gold}},
        {InAppMoney, "CASH", {Cash}},
        {InAppCardPacks, "CARD_PACKS", {Mod_Cards}},
        {InAppCarBundles, "CAR_BUNDLES", {CarBundle}},
        {InAppTicket, "TICKETS", {Ticket}},
        {InAppMisc, "EXTRAS", {Remove_Ads, Mechanic}},
    };
    return tabs;
}

/// As the top bar and the shortage popups open it.
void OpenTab(Menu& menu, MainMenuStates state) {
    using enum MainMenuStates;
    // The extras are the default, so a new tab needs its own case or it would open them.
    switch (state) {
        case InAppGold: return menu.InApp_Gold_Action();
        case InAppMoney: return menu.InApp_Money_Action();
        case InAppCardPacks: return menu.InApp_CardPacks_Action();
        case InAppCarBundles: return menu.InApp_CarBundles_Action(Menu::kNoFocus);
        case InAppTicket: return menu.InApp_Ticket_Action();
        default: return menu.InApp_Misc_Action();
    }
}

// Makes the card of a product and one for each of its tiers, and returns them as a single row for
// the manager's table. Tiers inside a tier are not followed.
InAppProducts AddProduct(SceneObject& list, const StoreProduct& product) {
    InAppProducts row{.category = product.category, ._name = product.name, .isRemovesAds = product.removesAds};
    row.button = AddStoreCard(list, product);
    for (const StoreProduct& tier : product.tiers) {
        InAppProducts variant{.category = tier.category, ._name = tier.name, .isRemovesAds = tier.removesAds};
        variant.button = AddStoreCard(list, tier);
        // It stands in its product's place, shown instead of it while an offer runs.
        variant.button->object.SetSiblingIndex(row.button->object.SiblingIndex());
        variant.button->object.SetActive(false);
        row.tiers.push_back(std::move(variant));
    }
    return row;
}

void AddTabContents(Menu& menu, SceneObject& pages, const StoreTab& tab, Toggle& toggle, InAppManager& store) {
    SceneObject& page = AddBox(pages, std::string(EnumName(tab.state)));
    // Pages start hidden, so building them all does not stack them on screen.
    page.SetActive(false);
    // Cards of one height, in the middle of a taller screen.
    const ScrollList list =
        AddScrollRow(page, "Scroll View", Between({0, 0.5f}, {1, 0.5f}, {0, -kCardHeight / 2, 0, -kCardHeight / 2}),
                     {.gap = 24, .align = 0.5f});
    auto& controller = page.Add<InAppPanelController>();
    controller.content = RectTransform::Of(list.content);
    controller.scrollView = list.view;
    for (const StoreProduct& product : StoreProducts()) {
        // A product whose category is in no tab gets neither a card nor an entry in allProducts.
        // Its tiers are not checked: they follow their product into its tab.
        if (std::ranges::find(tab.categories, product.category) == tab.categories.end()) continue;
        store.allProducts.push_back(AddProduct(list.content, product));
    }
    menu.inAppStatePanelsDict[tab.state] = {controller, toggle};
    // Only turning on acts, so a toggle that goes off does not open the tab being left. The state
    // is copied into the handler, while the menu is held by reference and must outlive the toggle.
    toggle.onValueChanged.Bind(&menu, [&menu, state = tab.state](bool isOn) {
        if (isOn) OpenTab(menu, state);
    });
    // The view slides in, not its content, which keeps the place that the tab scrolled it to.
    Animate(page, FadeIn(list.view.object).With(SlideIn(list.view.object, Edge::Right)));
}

}  // namespace

void AddStoreScreen(Menu& menu) {
    SceneObject& panel = AddBox(menu.object, "InApp Panel");
    panel.SetActive(false);
    menu.inAppPanel = panel;
    // Hides the menu beneath, whose buttons would read through a thinner veil, and takes its touches.
    AddBox(panel, "Backdrop").Add<Image>(nullptr, Colors().backdrop.WithAlpha(0.97f));
    AddTouchArea(panel, "Blocker", Fill());
    AddShade(panel, "Top Shade", TopBand(260), Edge::Top);
    Localizing(AddTitle(panel, "Title", TopLeft({700, 110}, {40, 26}), {}), "STORE");

    // Stands beside the panel and not inside it, so hiding the store's panel does not switch off
    // the manager and the calculator.
    SceneObject& parent = AddBox(menu.object, "InAppPanelParent", Fill());
    auto& store = parent.Add<InAppManager>();
    auto& percentages = parent.Add<InAppPercentageCalculator>();
    percentages.inAppManager = store;
    percentages.inAppTypesToCalculatePercentage = {InAppItemCategory::Gold, InAppItemCategory::Cash,
                                                   InAppItemCategory::Ticket};

    std::vector<Tab> tabs;
    // The tabs are made without titles. Each toggle's "Text" child is localized in the loop below.
    for (const StoreTab& tab : StoreTabs()) tabs.push_back({std::string(EnumName(tab.state)), {}});
    const Tabs made = AddTabs(panel, "Tabs", TopBand(110, {40, 150, 40}), tabs);
    // The insets clear the tabs, which end at 150 + 110 = 260, and the back button, which ends at
    // 40 + 96 = 136. At a height of 1080 they leave 1080 - 290 - 170 = 620, which is kCardHeight.
    SceneObject& pages = AddBox(panel, "Pages", Fill({40, 290, 40, 170}));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        Localizing(made.toggles[i]->object.Child("Text").Get<Label>(), StoreTabs()[i].titleKey);
        AddTabContents(menu, pages, StoreTabs()[i], *made.toggles[i], store);
    }

    Button& back = AddButton(panel, "Back Button", BottomLeft({300, 96}, {40, 40}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    auto& key = panel.Add<BackButton_InApp>();
    key.stateMachine_MainMenu = menu;
    back.onClick.Bind(&key, [&key] { key.BackButtonAction(); });
    Animate(panel, FadeIn(panel).With(SlideIn(made.group.object, Edge::Top)));
}

}  // namespace polvera
