/*
 * Builds the row at the top right of the menu: tires, money, gold and the cards button. The panels
 * are buttons as a whole and lead to a method of the menu. The numbers shown first are initial
 * texts; components on the same objects are given the means to update them.
 */
#include "scenes/menu/top_bar.h"

#include "engine/core/resources.h"
#include "game/economy/tires/tire_health.h"
#include "game/ui/currency_counters.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

/// A picture, a number and a plus: the whole of it leads to where there is more.
Button& AddBalance(SceneObject& bar, std::string name, float width, std::string_view picture) {
    using namespace kit;
    SceneObject& balance = AddPanel(bar, std::move(name), Sized(width, 0), Look::Glass);
    balance.Get<Plate>().verticalInset = 12;
    AddPicture(balance, "Icon", Left({76, 76}, {14, 0}), Resources::Load<const Sprite>(picture));
    // The text starts at 96, past the icon's end at 14 + 76 = 90. On the right it keeps 76 units
    // free, enough for the plus, which needs 24 + 42 = 66.
    AddLabel(balance, "Text", Fill({96, 20, 76, 20}), Type::Number, "0", {.align = Align::Right, .size = 42});
    AddIcon(balance, "Plus", Right({42, 42}, {24, 0}), "plus", Colors().success);
    return balance.Add<Button>();
}

// The currency's enum name serves as both the object's name and the picture's file name, so Money
// loads "Pictures/Money". A new currency needs a picture of that name.
Button& AddRollingBalance(SceneObject& bar, CurrencyInGame currency, float width) {
    const std::string name(EnumName(currency));
    Button& button = AddBalance(bar, name, width, "Pictures/" + name);
    button.object.Child("Text").Add<TextCounter>();
    button.object.Add<Money_UI_Manager>(currency);
    return button;
}

}  // namespace

void AddMenuTopBar(StateMachine_MainMenu& menu) {
    using namespace kit;
    // The four panels and three gaps take 280 + 350 + 280 + 132 + 3 * 4 = 1054 of the 1100 units.
    SceneObject& bar = AddRow(menu.object, "Top Bar", TopRight({1100, 96}, {40, 28}), {.gap = 4, .align = 1});

    Button& tires = AddBalance(bar, "Tires", 280, "Pictures/Tire");
    auto& health = tires.object.Add<TireHealth>();
    health.tireHealthText = TextOf(tires);
    health.tireHealthText->text = "0/10";
    // The infinity sign is hidden from the start and handed to TireHealth together with the
    // number's label.
    health.glareMask = AddIcon(tires.object, "Unlimited", Center({64, 64}, {12, 0}), "infinity", Colors().gold).object;
    health.glareMask->SetActive(false);
    tires.onClick.Bind(&menu, [&menu] { menu.TireBuyPanel_Action(true); });

    AddRollingBalance(bar, CurrencyInGame::Money, 350).onClick.Bind(&menu, &StateMachine_MainMenu::InApp_Money_Action);
    AddRollingBalance(bar, CurrencyInGame::Gold, 280).onClick.Bind(&menu, &StateMachine_MainMenu::InApp_Gold_Action);

    SceneObject& cards = AddPanel(bar, "Cards Button", Sized(132, 0), Look::Glass);
    cards.Get<Plate>().verticalInset = 12;
    AddPicture(cards, "Icon", Center({80, 80}), Resources::Load<const Sprite>("Pictures/Cards"));
    cards.Add<Button>().onClick.Bind(&menu, [&menu] { menu.Cards_Action(true); });
}

}  // namespace polvera
