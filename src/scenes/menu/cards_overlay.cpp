/*
 * Builds the dialog of card counts: a grid of tiles, a hint, and buttons that call the CardsPanel
 * on the dialog's root. The window's size follows from the grid's, so a change to the tiles or to
 * the theme's gap carries through. The root is returned inactive, as AddDialog leaves it.
 */
#include "scenes/menu/cards_overlay.h"

#include "game/foundation/game_constants.h"
#include "game/ui/back_buttons.h"
#include "game/ui/cards_panel.h"
#include "game/ui/currency_counters.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/tool_tip_pop_up.h"

namespace polvera {
namespace {

constexpr Vec2 kCardCounterSize{440, 164};

void AddCardCounter(SceneObject& grid, CurrencyInGame card) {
    using namespace kit;
    // GameConstants::Instance must be set before this runs, and each card's reward type needs its
    // entry in rewardTypeDict.
    const GameConstants& constants = *GameConstants::Instance;
    const RewardInfo& info = constants.rewardTypeDict.at(constants.GetRewardType(card));
    SceneObject& counter = AddPanel(grid, std::string(EnumName(card)), {}, Look::Card);
    AddPicture(counter, "Picture", Left({140, 140}, {14, 0}), info.bigImage);
    Localizing(AddLabel(counter, "Name", TopBand(36, {164, 30, 20}), Type::Caption), info.name);
    AddLabel(counter, "Text", BottomBand(72, {164, 0, 20, 26}), Type::Number, {}, {.size = 60});
    counter.Add<Card_UI_Manager>(card);
}

}  // namespace

SceneObject& AddCardsOverlay(StateMachine_MainMenu& menu) {
    using namespace kit;
    // Three tiles and two gaps each way: with a gap of 20, 1360 by 532. Of the 312 that the window
    // adds in height, 136 lie above the grid and 174 below it, for the hint and the crate button.
    const Vec2 gridSize = 3.0f * kCardCounterSize + 2 * Metrics().gap;
    const Dialog dialog = AddDialog(menu.object, "Cards Panel", gridSize + Vec2(82, 312), {});
    Localizing(dialog.title, "MY_CARDS");
    auto& panel = dialog.root.Add<CardsPanel>();
    dialog.root.Add<BackButton_Cards>();

    SceneObject& grid =
        AddGrid(dialog.window, "Cards", Top(gridSize + 2.0f, {0, Dialog::kHeaderHeight + 16}), kCardCounterSize);
    // Relies on the card kinds being consecutive in the enum. The grid has room for nine.
    for (int card = int(CurrencyInGame::Car_Card); card <= int(CurrencyInGame::Spoiler_Card); ++card) {
        AddCardCounter(grid, CurrencyInGame(card));
    }

    // The right inset of 520 clears the crate button, which takes 440 + 40.
    Localizing(AddLabel(dialog.window, "Hint", BottomBand(96, {44, 0, 520, 40}), Type::Body, {},
                        {.color = Colors().mutedText}),
               "MY_CARDS_HINT");
    Button& crates = AddButton(dialog.window, "Crate Room Button", BottomRight({440, 96}, {40, 40}),
                               {"Open crates", "package-variant", Look::Gold});
    Localizing(TextOf(crates), "OPEN_CRATES");
    crates.onClick.Bind(&panel, &CardsPanel::GoToCrateRoom);
    // The negative offsets push the button out past the window's corner.
    AddButton(dialog.window, "Close Button", TopRight({112, 96}, {-16, -24}), {.icon = "close"})
        .onClick.Bind(&panel, &CardsPanel::ClosePanel);
    AddInfoButton(dialog.window, TopRight({96, 96}, {150, 8}), "INFO_CARDS");
    return dialog.root;
}

}  // namespace polvera
