/*
 * Builds what an online race adds to the screen: a panel for the start and the live scores, the
 * players' rows beside the pause window, and the two-player result with its way to a rematch. Each
 * builder lays out widgets and stores them in the component that is to write them, such as the
 * manager, the pause menu or the game-over object. The game manager's selected track and online
 * flag are read once, while the scene is built, so both must be set before that. Layout is by
 * fixed insets, so a change to one size often needs a change to its neighbours.
 */
#include "scenes/race/online_panels.h"

#include "engine/core/resources.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/race/finish/game_over.h"
#include "game/race/ui/race_buttons.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// The names' insets in the plate depend on this width. Each name gets 900 - 120 - 530 = 250 units,
// so YOU ends at 370 and the rival starts at 530, on either side of the "VS" box from 380 to 520.
constexpr Vec2 kVersusSize{900, 150};
/// Below the race's own canvas, whose pause menu then covers it, and so below the result too.
constexpr int kPanelSortingOrder = -1;
// The stacked rows of a result panel only just fit this height: the finish time ends at 382 + 50 =
// 432 from the top, and the rating well starts at 560 - 24 - 100 = 436.
constexpr Vec2 kResultPanelSize{480, 560};

// The text starts empty: the caller either localizes the label or hands it on to be filled with a
// name.
Label& AddPlayerName(SceneObject& parent, std::string name, const Placement& place, Align align) {
    return AddLabel(parent, std::move(name), place, Type::Heading, {}, {.align = align, .size = 44});
}

/// YOU against the rival, at the top while the cars are shown before the start.
void AddVersus(SceneObject& panel, MultiplayerInGameUI_Manager& manager) {
    Plate& versus = AddPlate(panel, "You Vs Rival Panel", Top(kVersusSize, {0, 190}), Look::Glass);
    AddIcon(versus.object, "You Icon", Left({72, 72}, {30, 0}), "account", Colors().accent);
    Localizing(AddPlayerName(versus.object, "You", Fill({120, 20, 530, 20}), Align::Left), "YOU");
    AddLabel(versus.object, "Vs", Center({140, 100}), Type::Title, "VS",
             {.align = Align::Center, .color = Colors().gold});
    manager.rivalText = AddPlayerName(versus.object, "Rival", Fill({530, 20, 120, 20}), Align::Right);
    AddIcon(versus.object, "Rival Icon", Right({72, 72}, {30, 0}), "account-outline", Colors().warning);
    manager.youVsRivalPanel = versus.object;
}

/// Until the rival's car is here.
void AddWaiting(SceneObject& panel, MultiplayerInGameUI_Manager& manager) {
    Plate& waiting = AddPlate(panel, "Waiting For Rival Panel", Center({720, 130}, {0, 40}), Look::Glass);
    AddSpinner(waiting.object, "Spinner", Left({80, 80}, {36, 0}));
    Localizing(AddLabel(waiting.object, "Text", Fill({140, 10, 30, 10}), Type::Heading, {}, {.size = 44}),
               "WAITING_FOR_RIVAL");
    manager.waitingForRivalPanel = waiting.object;
}

/// What the race type asks, and how far apart the cars are, until the start.
void AddInfo(SceneObject& panel, MultiplayerInGameUI_Manager& manager) {
    // The rules end at 1040 - 400 = 640 from the left, and the distance column starts at 1040 - 36
    // - 360 = 644, so a wider column needs a larger right inset for the rules.
    Plate& info = AddPlate(panel, "Info Panel", Bottom({1040, 120}, {0, 300}), Look::Glass);
    Label& rules = AddLabel(info.object, "Rules", Fill({36, 10, 400, 10}), Type::Body, {}, {.size = 32});
    // Without a game manager or a selected track the race counts as not RACE, and the classic
    // rules are shown.
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    const bool isRace = track && track->track.raceType == RaceType::RACE;
    Localizing(rules, isRace ? "ONLINE_RACE_INFO_RACE" : "ONLINE_RACE_INFO_CLASSIC");
    SceneObject& distance = AddBox(info.object, "Distance", RightBand(360, {0, 10, 36, 10}));
    Localizing(AddLabel(distance, "Caption", TopBand(34), Type::Caption, {}, {.align = Align::Right}),
               "DISTANCE_TO_RIVAL");
    Label& metres = AddLabel(distance, "Text", BottomBand(56), Type::Number, "-", {.align = Align::Right, .size = 40});
    // Sits on the whole panel and not on the info plate that holds its label, so it does not
    // belong to the part that the manager gets as its info panel.
    panel.Add<CalculateDistanceBetweenPlayers>().distance = metres;
    manager.infoPanel = info.object;
}

/// Both live scores of a CLASSIC race, below the race's own score.
void AddScores(SceneObject& panel) {
    Plate& scores = AddPlate(panel, "Score Display", TopLeft({460, 150}, {48, 280}), Look::Glass);
    scores.object.tag = "MultiplayerScoreUI";
    // Keeps the four labels itself. Unlike the other plates, this one is not handed to the
    // manager: it carries a tag of its own.
    auto& display = scores.object.Add<MultiplayerScoreUI>();
    // Two rows of 64 units, from 12 to 76 and from 76 to 140, in a plate of 150. The flag picks
    // the colour and also the fields that the labels go to, so the two choices cannot drift apart.
    for (const bool isLocal : {true, false}) {
        SceneObject& row =
            AddBox(scores.object, isLocal ? "Local" : "Rival", TopBand(64, {24, isLocal ? 12.0f : 76.0f, 24}));
        Label& name = AddLabel(row, "Name", Fill({0, 0, 190, 0}), Type::Button, {},
                               {.color = isLocal ? Colors().accent : Colors().warning, .size = 30});
        Label& score = AddLabel(row, "Score", RightBand(180), Type::Number, "0", {.align = Align::Right, .size = 40});
        (isLocal ? display.localPlayerNameText : display.rivalPlayerNameText) = name;
        (isLocal ? display.localPlayerScoreText : display.rivalPlayerScoreText) = score;
    }
}

/// One player's result: name, score, finish time, the rating change and, for the local player, the new total.
void AddResultPanel(SceneObject& parent, std::string name, const Placement& place, bool isLocal,
                    MultiplayerGameOverOutcomeUI::PlayerUiFields& fields) {
    // The fields are a reference into the outcome component, so each assignment below wires that
    // component directly.
    SceneObject& panel = AddPanel(parent, std::move(name), place, Look::Card);
    fields.winnerImage = AddIcon(panel, "Winner", Top({110, 110}, {0, 24}), "trophy", Colors().gold).object;
    fields.playerName_Text =
        AddLabel(panel, "Name", TopBand(64, {24, 150, 24}), Type::Heading, {}, {.align = Align::Center, .size = 48});
    Localizing(
        AddLabel(panel, "Score Caption", TopBand(32, {24, 236, 24}), Type::Caption, {}, {.align = Align::Center}),
        "SCORE");
    fields.score_Text =
        AddLabel(panel, "Score", TopBand(70, {24, 268, 24}), Type::Number, "0", {.align = Align::Center, .size = 64});
    Localizing(AddLabel(panel, "Time Caption", TopBand(32, {24, 350, 24}), Type::Caption, {}, {.align = Align::Center}),
               "FINISH_TIME");
    fields.finishTime_Text =
        AddLabel(panel, "Time", TopBand(50, {24, 382, 24}), Type::Number, "-", {.align = Align::Center, .size = 44});

    SceneObject& rating = AddPanel(panel, "Rating", BottomBand(100, {24, 0, 24, 24}), Look::Well);
    Localizing(AddLabel(rating, "Caption", LeftBand(150, {24, 0, 0, 0}), Type::Caption), "RATING_CHANGE");
    // Both arrows have the same place, so they would cover each other if shown together. The
    // fields take their objects, which lets one be hidden without the other.
    fields.increasedWR_anim = AddIcon(rating, "Up", Left({48, 48}, {176, 0}), "arrow-up-bold", Colors().success).object;
    fields.decreasedWR_anim =
        AddIcon(rating, "Down", Left({48, 48}, {176, 0}), "arrow-down-bold", Colors().warning).object;
    fields.increasedWR = AddLabel(rating, "Change", Fill({230, 0, 0, 0}), Type::Number, "0", {.size = 44});
    // For the rival the total's field is left as it was, so code that writes the totals has to
    // allow for its not being set.
    if (isLocal) {
        // The weekly rating after the race.
        AddIcon(rating, "Total Icon", Right({44, 44}, {130, 0}), "poll", Colors().accent);
        fields.totalWR = AddLabel(rating, "Total", RightBand(110, {0, 0, 24, 0}), Type::Number, "0",
                                  {.align = Align::Right, .size = 44});
    }
}

}  // namespace

// The order matters: the panel is switched off before the manager is added and comes on again
// after the last part. Until then the manager's pointers are incomplete, and a new part for it
// belongs between the two switches.
void AddOnlineRacePanel(SceneBuilder& scene) {
    // A screen of its own, which shows over the cinematic before the start too.
    SceneObject& screen = AddScreen(scene, "Multiplayer Canvas", kPanelSortingOrder);
    SceneObject& panel = AddBox(screen, "Multiplayer Panel");
    panel.tag = "MultiplayerUIPanel";
    panel.SetActive(false);
    auto& manager = panel.Add<MultiplayerInGameUI_Manager>();
    AddVersus(panel, manager);
    AddWaiting(panel, manager);
    AddInfo(panel, manager);
    AddScores(panel);
    panel.SetActive(true);
}

void AddOnlinePauseRows(SceneObject& window, PauseButtons& menu) {
    // A negative inset pushes the block out past the window's right edge. It is 560 wide and moved
    // by 600, which leaves 40 units between the window and the block.
    SceneObject& block = AddBox(window, "Multiplayer Block", Right({560, 420}, {-600, 0}));
    SceneObject& panel = AddPanel(block, "Players", Fill());
    Localizing(AddTitle(panel, "Title", TopBand(80, {32, 20, 32, 0}), "MULTIPLAYER", Type::Heading), "MULTIPLAYER");
    for (const bool isLocal : {true, false}) {
        // The local row covers 120 to 210 from the top and the rival's 224 to 314. The position
        // plate below starts at 420 - 24 - 80 = 316, so taller rows would run into it.
        SceneObject& row = AddPanel(panel, isLocal ? "Local Row" : "Rival Row",
                                    TopBand(90, {32, isLocal ? 120.0f : 224.0f, 32}), Look::Card);
        auto& ui = row.Add<MultiplayerPauseUI>();
        ui.playerNameText = AddLabel(row, "Name", Fill({24, 0, 200, 0}), Type::Heading, {},
                                     {.color = isLocal ? Colors().accent : Colors().warning, .size = 36});
        ui.scoreText = AddLabel(row, "Score", RightBand(180, {0, 0, 24, 0}), Type::Number, "0",
                                {.align = Align::Right, .size = 40});
        (isLocal ? menu.multiplayerLocalPanel : menu.multiplayerRivalPanel) = ui;
    }
    // The rows' parent is the panel; its parent the block that only an online race shows.
    Plate& position = AddPlate(panel, "Position", Bottom({200, 80}, {0, 24}), Look::Primary);
    auto& label = position.object.Add<PositionPanel_Multiplayer>();
    label.playerPosText = AddLabel(position.object, "Text", Fill(), Type::Number, "",
                                   {.align = Align::Center, .color = InkOn(Look::Primary)});
    menu.multiplayerPosition = label;
}

void AddOnlineResult(SceneObject& holder, GameOver& gameOver, SceneObject& buttonsRow, InGameButtons* buttons) {
    // Wide enough for two panels of 480 with 60 between them, 1020 in all: the bands below take
    // the left and right ends, and the gap is what remains.
    SceneObject& outcome =
        AddBox(holder, "Multiplayer Outcome", Center({2 * kResultPanelSize.x + 60, kResultPanelSize.y}, {-370, 60}));
    auto& outcomeUI = outcome.Add<MultiplayerGameOverOutcomeUI>();
    AddResultPanel(outcome, "Local Player", LeftBand(kResultPanelSize.x), true, outcomeUI.localPlayerUI);
    AddResultPanel(outcome, "Rival Player", RightBand(kResultPanelSize.x), false, outcomeUI.rivalUI);
    gameOver.multiplayerGameOverOutcomeUI = outcomeUI;

    // Added to the holder after the two result panels and as their sibling, so it can be shown or
    // hidden apart from them.
    Plate& banner = AddPlate(holder, "Multiplayer Winner Panel", Center({900, 220}, {0, 60}), Look::Window);
    auto& winner = banner.object.Add<MultiplayerWinnerPanel>();
    winner.messageText = AddLabel(banner.object, "Text", Fill(20, 20), Type::Title, {},
                                  {.align = Align::Center, .color = Colors().gold, .size = 110});
    // Its arrival, like a score line's, lets the result go on.
    banner.object.Add<Button>().onClick.Bind(&gameOver, &GameOver::SkipAnimation);
    gameOver.multiplayerWinnerPanel = winner;

    // Online the way to race again is a new match, which costs a ticket: it takes the restart's place.
    const bool isOnline = GameManager::Instance && GameManager::Instance->isMultiplayer;
    // The outcome and the banner are wired by now in any case. Offline, or without a buttons
    // component to bind to, the row keeps its restart button and gets no rematch.
    if (!buttons || !isOnline) return;
    // Found by name, so this text has to match the name given where the row is built. With no such
    // button the rematch is still added.
    if (SceneObject* restart = buttonsRow.FindChild("Restart Button")) restart->SetActive(false);
    Button& rematch = AddButton(buttonsRow, "Rematch Button", Sized(420, 120),
                                {.text = " ", .icon = "account-multiple", .look = Look::Gold});
    Localizing(TextOf(rematch), "REMATCH");
    rematch.onClick.Bind(buttons, &InGameButtons::MatchmakeButtonAction);
    // Negative insets let the chip hang over the button's corner, 20 units to the right and 34
    // above. The cost on it is fixed text, not read from the game's data.
    AddChip(rematch.object, "Ticket Panel", TopRight({150, 60}, {-20, -34}),
            Resources::Load<const Sprite>("Pictures/Ticket"), kWhite, "-1");
}

}  // namespace polvera
