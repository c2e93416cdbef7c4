/*
 * Builds the multiplayer screen of the main menu and hands its parts to
 * MultiplayerMenu_UI_Manager, which owns the flow between them. A tile in the race type panel
 * calls ShowFindRivalPanel with its type; the find-rival panel then offers the pilot card, the
 * weekly top list and, in the same area, the search view. The search button starts the search
 * through InitMutiplayer. Parts that belong to a later step are built first and then hidden, so
 * the manager can rely on every field set here before the screen is used.
 */
#include "scenes/online/multiplayer_screen.h"

#include "game/foundation/game_constants.h"
#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/ui/back_buttons.h"
#include "scenes/garage/screen_parts.h"
#include "scenes/online/leaderboard_screen.h"
#include "scenes/online/online_parts.h"

namespace polvera {
namespace {

using namespace kit;
using Panels = MultiplayerMenu_UI_Manager::MultiplayerPanelStates;

constexpr Vec2 kRaceTypeTile = {620, 620};
// The bottom margin keeps the panels clear of the search button, which is 110 high and sits 36
// above the edge: it reaches 146, and the panels end at 170.
constexpr float kBodyTop = 170, kBodyBottom = 170;

const RaceTypeInfo& InfoOfType(RaceType type) {
    // GameConstants::Instance must be set before the screen is built, and raceTypeDict needs an
    // entry for each type that gets a tile, since at() adds no default.
    return GameConstants::Instance->raceTypeDict.at(type);
}

/// A race type to race online: its gradient behind its emblem, its name and what it asks of the player.
void AddRaceTypeTile(SceneObject& row, RaceType type, MultiplayerMenu_UI_Manager& screen) {
    const RaceTypeInfo& info = InfoOfType(type);
    SceneObject& tile = AddPanel(row, std::string(EnumName(type)) + " Button", Sized(kRaceTypeTile.x, 0), Look::Card);
    // The parts are stacked by fixed offsets: the gradient ends at 12 + 300 = 312, the name runs
    // from 330 to 394, and the info text starts at 404. Changing one height means moving what lies
    // below it.
    Image& gradient = AddPicture(tile, "Gradient", TopBand(300, {12, 12, 12}), info.gradientMat);
    gradient.preserveAspect = false;
    AddPicture(tile, "Icon", Top({240, 240}, {0, 42}), info.icon);
    Localizing(
        AddLabel(tile, "Name", TopBand(64, {24, 330, 24}), Type::Heading, {}, {.align = Align::Center, .size = 52}),
        info.name);
    Localizing(AddLabel(tile, "Info", Fill({40, 404, 40, 40}), Type::Body, {}, {.align = Align::Center}), info.info);
    const int number = int(type);
    // The type travels as its integer value, copied into the handler, because ShowFindRivalPanel
    // is called with a number.
    tile.Add<Button>().onClick.Bind(&screen, [&screen, number] { screen.ShowFindRivalPanel(number); });
}

void AddSelectRaceMode(SceneObject& screenObject, MultiplayerMenu_UI_Manager& screen) {
    SceneObject& panel = AddBox(screenObject, "Select Race Mode", Fill({0, kBodyTop, 0, kBodyBottom}));
    // Sized for exactly two tiles and one gap: 2 * 620 + 40 = 1280. A third tile would need 3 *
    // 620 + 2 * 40 = 1940.
    SceneObject& row = AddRow(panel, "Race Types", Center({2 * kRaceTypeTile.x + 40, kRaceTypeTile.y}), {.gap = 40});
    AddRaceTypeTile(row, RaceType::CLASSIC, screen);
    AddRaceTypeTile(row, RaceType::RACE, screen);
    // This panel stays active, so it is the step the screen opens with; AddFindRival hides its own
    // panel.
    screen.multiplayerStatePanelsDict[Panels::SelectRaceMode] = panel;
    Animate(panel, SlideIn(row, Edge::Right));
}

/// The pilot's online record and the chosen race type.
void AddPilotCard(SceneObject& panel, MultiplayerMenu_UI_Manager& screen) {
    SceneObject& card = AddPanel(panel, "Pilot", LeftBand(700, {40, 0, 0, 0}));
    Plate& emblem = AddPlate(card, "Pilot Image", TopLeft({110, 110}, {28, 28}), Look::Primary);
    AddIcon(emblem.object, "Icon", Fill(14, 14), "account", InkOn(Look::Primary));
    screen.pilotImage = emblem.object.Find<Image>();
    Localizing(AddLabel(card, "Caption", TopBand(34, {160, 34, 28}), Type::Caption), "PILOT_NAME");
    screen.pilotNameTxt = AddLabel(card, "Pilot Name", TopBand(64, {160, 70, 28}), Type::Heading, {}, {.size = 48});

    // Three lines of 70 with two gaps of 12 take 234 of the 240 available, so a fourth line needs
    // a higher band.
    SceneObject& figures = AddColumn(card, "Figures", TopBand(240, {28, 170, 28}), {.gap = 12});
    screen.winTxt = AddStatLine(figures, "Wins", Sized(0, 70), "WINS", "trophy", Colors().gold);
    screen.loseTxt = AddStatLine(figures, "Losses", Sized(0, 70), "LOSSES", "flag-outline", Colors().mutedText);
    screen.winLoseRatioTxt =
        AddStatLine(figures, "Win Ratio", Sized(0, 70), "WIN_RATIO", "scale-balance", Colors().accent);

    // The badge of the race type that the search is for.
    Image& badge = AddPicture(card, "Race Type", BottomBand(150, {28, 0, 28, 28}), nullptr);
    badge.preserveAspect = false;
    AddPicture(badge.object, "Icon", Left({120, 120}, {20, 0}), nullptr);
    AddLabel(badge.object, "Header Text", Fill({160, 20, 20, 20}), Type::Heading, {}, {.size = 52, .hasShadow = true});
    screen.SelectedRaceTypeIndicator = badge;
}

/// The search, then the rival: the wheel and the status line, and you against the rival.
void AddSearchView(SceneObject& area, MultiplayerMenu_UI_Manager& screen) {
    SceneObject& view = AddPanel(area, "Search Rival Info", Fill());
    screen.searchRivalInfoPanel = view;
    Image& wheel = AddPicture(view, "Spin Wheel", Top({220, 220}, {0, 110}), SpinnerSprite(), Colors().accent);
    screen.spinWheel = wheel.object;
    screen.informationTxt = AddLabel(view, "Information", BottomBand(80, {40, 0, 40, 60}), Type::Heading, {},
                                     {.align = Align::Center, .size = 48});

    // Spans 60 to 360 from the top, while the wheel spans 110 to 330. The two share one area and
    // suit being shown one at a time, which is why each is handed over separately.
    SceneObject& versus = AddBox(view, "Player Vs Rival", TopBand(300, {40, 60, 40}));
    SceneObject& you = AddPanel(versus, "You", LeftBand(380), Look::Card);
    AddIcon(you, "Icon", Top({110, 110}, {0, 30}), "account", Colors().accent);
    Localizing(AddLabel(you, "Name", BottomBand(70, {16, 0, 16, 40}), Type::Heading, {}, {.align = Align::Center}),
               "YOU");
    AddLabel(versus, "Vs", Center({160, 120}), Type::Title, "VS", {.align = Align::Center, .color = Colors().gold});
    SceneObject& rival = AddPanel(versus, "Rival", RightBand(380), Look::Card);
    AddIcon(rival, "Icon", Top({110, 110}, {0, 30}), "account-outline", Colors().warning);
    screen.rivalNameTxt =
        AddLabel(rival, "Name", BottomBand(70, {16, 0, 16, 40}), Type::Heading, {}, {.align = Align::Center});
    screen.playerVsRival = versus;
    // Hides the whole view, so activating one of its parts shows nothing until
    // searchRivalInfoPanel is active too.
    view.SetActive(false);
}

void AddFindRival(SceneObject& screenObject, MultiplayerMenu_UI_Manager& screen) {
    SceneObject& panel = AddBox(screenObject, "Find Rival", Fill({0, kBodyTop, 0, kBodyBottom}));
    AddPilotCard(panel, screen);
    // The pilot card ends at 40 + 700 = 740, so a left inset of 780 leaves a gap of 40.
    SceneObject& area = AddBox(panel, "Board Area", Fill({780, 0, 40, 0}));
    // Eight rows of 52 with seven gaps of 8 take 472; starting 60 down, they end at 532, and the
    // rest of the panel is left for the note.
    SceneObject& board = AddWeeklyTopList(area, "Leaderboard", Fill(), 8);
    screen.leaderboard = board;
    // Below the rows, which a new week may leave empty, how the board works.
    SceneObject& note = AddBox(board.Child("Top"), "Note", BottomBand(130, {28, 0, 28, 24}));
    AddIcon(note, "Icon", Left({72, 72}), "calendar-clock", Colors().accent);
    Localizing(AddLabel(note, "Text", Fill({100, 0, 0, 0}), Type::Body, {}, {.color = Colors().mutedText}),
               "WEEKLY_RATING_INFO");
    AddSearchView(area, screen);
    screen.multiplayerStatePanelsDict[Panels::FindRival] = panel;
    panel.SetActive(false);
}

void AddSearchButton(SceneObject& screenObject, MultiplayerMenu_UI_Manager& screen) {
    // The button hangs on the screen and not on the find-rival panel, so switching panels neither
    // shows nor hides it. It starts hidden and is controlled through searchRival.
    Button& search = AddButton(screenObject, "Search Button", BottomRight({420, 110}, {40, 36}),
                               {"Search", "magnify", Look::Primary, Type::Title});
    Localizing(TextOf(search), "SEARCH");
    search.onClick.Bind(&screen, &MultiplayerMenu_UI_Manager::InitMutiplayer);
    screen.searchRival = search;
    search.object.SetActive(false);
}

}  // namespace

void AddMultiplayerScreen(StateMachine_MainMenu& menu) {
    // Added to the menu's object and not to the screen, so that hiding the screen does not
    // deactivate it.
    menu.object.Add<Realtime_MainMenuManager>().stateMachine_MainMenu = menu;

    SceneObject& screenObject = AddMenuScreen(menu, "Multiplayer Panel", "MULTIPLAYER");
    auto& screen = screenObject.Add<MultiplayerMenu_UI_Manager>();
    screenObject.Add<MultiplayerPanel_OnDisable>();
    AddSelectRaceMode(screenObject, screen);
    AddFindRival(screenObject, screen);
    AddSearchButton(screenObject, screen);

    auto& backKey = screenObject.Add<BackButton_Multiplayer>();
    backKey.stateMachine_MainMenu = menu;
    backKey.multiplayerMenu_UI_Manager = screen;
    AddBackButton(screenObject, backKey);

    // Once the rival is found nothing on the screen answers: the race is about to load.
    SceneObject& blocker = AddTouchArea(screenObject, "Stop Leaving Panel", Fill());
    screen.panelToStopLeavingWhenRivalIsFound = blocker;
    blocker.SetActive(false);

    menu.statePanelsDict[MainMenuStates::Multiplayer] = I_Panel(screenObject);
}

}  // namespace polvera
