/*
 * Builds the garage's car-select screen and hands the parts that change at run time to the menu's
 * CarSelector. AddGarageScreen runs the builders in turn; they lay out objects, store handles in
 * the selector and bind clicks to the selector, to a component on the button or to the menu. The
 * spec figures sit under the car creator, so they don't belong to the panel registered for
 * Car_Select. GameConstants::Instance has to be set beforehand, since class colours and currency
 * icons are read from it during the build.
 */
#include "scenes/garage/garage_screen.h"

#include "engine/core/resources.h"
#include "game/economy/daily_goals/consecutive_multiplayer_win_reward_ui.h"
#include "game/foundation/game_constants.h"
#include "game/garage/buy_car_button.h"
#include "game/garage/car_selector.h"
#include "game/garage/car_specs.h"
#include "scenes/garage/screen_parts.h"
#include "scenes/popups/tool_tip_pop_up.h"

namespace polvera {
namespace {

using namespace kit;
using Menu = StateMachine_MainMenu;

// One row of figures: name becomes the scene object's name, while key picks the localized text
// that the player reads.
struct SpecRow {
    Specs spec;
    const char *name, *key;
};
constexpr SpecRow kSpecRows[] = {{Specs::Drift, "Drift", "DRIFT"},
                                 {Specs::Top_Speed, "Top Speed", "TOP_SPEED"},
                                 {Specs::Acceleration, "Acceleration", "ACCELERATION"},
                                 {Specs::Handling, "Handling", "HANDLING"}};

// Buttons are made in this order, so E goes into carClassButtons first and A last.
constexpr CarClass kClasses[] = {CarClass::E, CarClass::D, CarClass::C, CarClass::B, CarClass::A};

/// The four figures, under the car creator, where the tune screen finds them too.
void AddSpecSliders(CarSelector& selector, SceneObject& creator) {
    SceneObject& panel = AddPanel(creator, "Spec Sliders", BottomLeft({560, 330}, {40, 170}), Look::Panel);
    SceneObject& column = AddColumn(panel, "Rows", Fill(28, 24), {.gap = 6});
    // Four rows of 64 and three gaps of 6 take 274 of the panel's 330; a fifth row would need 344
    // and run past its edge.
    for (const SpecRow& row : kSpecRows) {
        SceneObject& line = AddBox(column, row.name, Sized(0, 64));
        Localizing(AddLabel(line, "Name", TopBand(28), Type::Caption), row.key);
        auto& slider = line.Add<CarSpecSliders>();
        slider.specOfThisSlider = row.spec;
        slider.slider = AddProgressBar(line, "Slider", BottomBand(20, {0, 0, 0, 6}));
    }
    AddInfoButton(panel, TopRight({96, 96}, {0, -22}), "INFO_SPECS");
    // The selector gets the panel alone; each row's component carries its own spec and bar.
    selector.specSliders = panel;
}

void AddCarTitle(CarSelector& selector, SceneObject& screen) {
    SceneObject& box = AddBox(screen, "Car", TopLeft({900, 260}, {40, 140}));
    selector.carClassText = AddLabel(box, "Class", TopLeft({92, 92}, {0, 0}), Type::Title, {},
                                     {.align = Align::Center, .color = Colors().accent});
    selector.carNameText = AddLabel(box, "Name", TopLeft({700, 92}, {112, 0}), Type::Title, {}, {.hasShadow = true});
    selector.lockImage = AddIcon(box, "Lock", TopLeft({64, 64}, {112, 104}), "lock", Colors().mutedText).object;

    // Starts at the same point as the lock icon, so the two overlap whenever both are active.
    selector.carLevelPanel = AddPanel(box, "Level Panel", TopLeft({200, 64}, {112, 104}), Look::Glass);
    Localizing(AddLabel(*selector.carLevelPanel, "Name", LeftBand(110, {24, 0, 0, 0}), Type::Caption), "LEVEL");
    selector.carLevelText = AddLabel(*selector.carLevelPanel, "Text", RightBand(80, {0, 0, 20, 0}), Type::Number, {},
                                     {.align = Align::Right, .size = 40});

    // Five buttons of 100 and four gaps of 8 make 532. The literals follow the length of kClasses,
    // so a further class means widening this row too.
    SceneObject& classes = AddRow(box, "Class Buttons", BottomLeft({5 * 100 + 4 * 8, 84}), {.gap = 8});
    const GameConstants& constants = *GameConstants::Instance;
    for (const CarClass carClass : kClasses) {
        const std::string letter(EnumName(carClass));
        SceneObject& button = AddPanel(classes, "Class " + letter, Sized(100, 0), Look::Glass);
        auto& classButton = button.Add<CarClassButton>();
        classButton.carClass = carClass;
        classButton.carSelector = selector;
        // A class may have no colour in the dictionary; its plate is then white.
        const auto color = constants.carClassesAndColors.find(carClass);
        classButton.colorImage = AddPlate(button, "Lit", Fill(), Look::Selected,
                                          color == constants.carClassesAndColors.end() ? kWhite : color->second);
        classButton.colorImage->object.SetActive(false);
        AddLabel(button, "Text", Fill(), Type::Button, letter, {.align = Align::Center, .size = 40});
        button.Add<Button>().onClick.Bind(&classButton, &CarClassButton::GoToFirstCarOfSelectedCar);
        selector.carClassButtons.push_back(classButton);
    }
}

// Makes one button for paying in the given currency. Buttons are appended to buyCarButtons in call
// order, so the order of the calls in AddCarActions decides which price comes first.
BuyCarButton& AddPriceButton(CarSelector& selector, SceneObject& row, std::string name, CurrencyInGame currency,
                             Look look) {
    Button& button = AddButton(row, std::move(name), Sized(340, 0), {.text = "0", .look = look});
    auto& buy = button.object.Add<BuyCarButton>();
    buy.thisButtonCurrency = currency;
    buy.carSelector = selector;
    buy.price = TextOf(button);
    // Right-aligned because the icon takes 40 to 104 on the left.
    buy.price->style.align = Align::Right;
    const GameConstants& constants = *GameConstants::Instance;
    const auto icon = constants.currencyIconDict.find(currency);
    buy.icon = AddPicture(button.object, "Icon", Left({64, 64}, {40, 0}),
                          icon != constants.currencyIconDict.end() ? icon->second : constants.cardsIcon);
    button.onClick.Bind(&buy, &BuyCarButton::TryBuy);
    selector.buyCarButtons.push_back(buy);
    return buy;
}

void AddCarActions(CarSelector& selector, Menu& menu, SceneObject& screen) {
    SceneObject& box = AddBox(screen, "Actions", BottomRight({1000, 300}, {40, 40}));

    SceneObject& prices = AddBox(box, "Prices", BottomBand(130));
    // Kept as an object so that the whole line can be switched on or off. It starts 140 up, which
    // clears the price band of 130 by 10.
    selector.purchaseText =
        AddLabel(box, "Purchase Text", BottomBand(40, {0, 0, 0, 140}), Type::Caption, {}, {.align = Align::Right})
            .object;
    Localizing(selector.purchaseText->Get<Label>(), "BUY_THIS_CAR");
    SceneObject& row = AddRow(prices, "Row", Fill(), {.gap = 16, .align = 1});
    // A car's prices come in this order: cards, then money or gold.
    AddPriceButton(selector, row, "Card Price Button", CurrencyInGame::Car_Card, Look::Secondary);
    selector.orText = AddLabel(row, "Or Text", Sized(80, 0), Type::Caption, {}, {.align = Align::Center}).object;
    Localizing(selector.orText->Get<Label>(), "OR");
    AddPriceButton(selector, row, "Money Price Button", CurrencyInGame::Money, Look::Gold);

    Button& start = AddButton(box, "Start Button", BottomRight({480, 140}),
                              {"Start", "flag-checkered", Look::Primary, Type::Title});
    Localizing(TextOf(start), "START");
    start.onClick.Bind(&selector, &CarSelector::Select);
    selector.startRaceButton = start;

    // Fills the same corner as the Start button, so the two cover each other if both are active.
    // This click goes straight to the menu, while Start goes through the selector.
    Button& race =
        AddButton(box, "Race Button", BottomRight({480, 140}), {"Race", "flag-checkered", Look::Primary, Type::Title});
    Localizing(TextOf(race), "RACE");
    race.onClick.Bind(&menu, &Menu::GameTypeButton_Action);
    selector.selectGameTypeButtons = race.object;

    SceneObject& warning = AddPanel(box, "Race Class Warning", TopRight({700, 96}), Look::Glass);
    AddIcon(warning, "Icon", Left({52, 52}, {20, 0}), "alert", Colors().warning);
    selector.raceClassWarningText = AddLabel(warning, "Text", Fill({90, 10, 20, 10}), Type::Body);
    // Hidden from the start. The selector holds just the label, so code that shows the warning has
    // to reach the panel from there.
    warning.SetActive(false);
}

void AddTuneButton(CarSelector& selector, SceneObject& screen) {
    // The Start button's top is 40 + 140 = 180 above the bottom, so an offset of 196 leaves a gap
    // of 16.
    Button& tune = AddButton(screen, "Tune Button", BottomRight({300, 96}, {40, 196}), {"Tune", "tune"});
    Localizing(TextOf(tune), "TUNE");
    tune.onClick.Bind(&selector, &CarSelector::GoToTuning);
    selector.tuneButton = tune.object;
}

void AddCarArrows(CarSelector& selector, SceneObject& screen) {
    AddButton(screen, "Previous Car Button", Left({120, 160}, {40, 50}), {.icon = "chevron-left", .look = Look::Glass})
        .onClick.Bind(&selector, &CarSelector::PreviousCar);
    AddButton(screen, "Next Car Button", Right({120, 160}, {40, 50}), {.icon = "chevron-right", .look = Look::Glass})
        .onClick.Bind(&selector, &CarSelector::NextCar);
}

}  // namespace

// Needs menu.carSelector and menu.carCreator to be set already, as both are dereferenced at once.
// Run it before AddModificationScreens, which looks up the Car_Select panel to put its Modify
// button there.
void AddGarageScreen(StateMachine_MainMenu& menu) {
    CarSelector& selector = *menu.carSelector;
    selector.stateMachine_MainMenu = menu;
    AddSpecSliders(selector, *menu.carCreator);

    SceneObject& screen = AddMenuScreen(menu, "Garage Panel", "GARAGE");
    screen.Add<ChoseCar>();
    AddCarTitle(selector, screen);
    AddCarArrows(selector, screen);
    AddCarActions(selector, menu, screen);
    AddTuneButton(selector, screen);
    auto& backKey = screen.Add<BackButton_CarSelect>();
    backKey.stateMachine_MainMenu = menu;
    backKey.carSelector = selector;
    // The on-screen button is handed the back key's component, so that component needs its menu
    // and selector first.
    AddBackButton(screen, backKey);
    menu.statePanelsDict[MainMenuStates::Car_Select] = I_Panel(screen);
}

}  // namespace polvera
