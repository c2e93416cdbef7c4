/*
 * Builds the leaderboard overlay of the main menu, and a smaller top list that another screen can
 * embed. Rows, labels and panels are created once and stored in the fields of a board component;
 * no score is read here, so the figures have to be written through those fields. Both boards share
 * AddStanding and AddTopList, which work on the base type LeaderboardManager_Base.
 * AddLeaderboardScreen lays the two boards in the same place, lets the tabs choose between them,
 * and registers the dialog under the Leaderboard state.
 */
#include "scenes/online/leaderboard_screen.h"

#include "game/foundation/strings.h"
#include "game/online/leaderboards/leaderboard_manager.h"
#include "game/ui/back_buttons.h"
#include "scenes/online/online_parts.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kBoardWindow = {1560, 900};
constexpr int kTopEntries = 10;
constexpr float kRowHeight = 52;
// The tabs begin 6 below the header and are 84 high, so they end at 90 and leave a gap of 20 above
// the boards. A taller tab band needs a larger value here.
constexpr float kBoardTop = Dialog::kHeaderHeight + 110;
/// The layouts that quick play races on; the table has a row for each.
constexpr int kTrackRows = 17;

/// A row of the top list: place, pilot and score.
void AddEntryRow(SceneObject& list, int index) {
    // Object names count from 1 and index from 0: index 2 is entry 3, which is also the last place
    // drawn in gold.
    SceneObject& row = AddPanel(list, "Entry " + Strings::GetIdAs_01_10(index + 1), Sized(0, kRowHeight), Look::Card);
    auto& info = row.Add<LeaderboardTrackInfo>();
    // LeaderboardTrackInfo serves both tables. Here trackNameText carries the place; in
    // AddTrackRow it carries the layout, and playerName stays unset there.
    info.trackNameText = AddLabel(row, "Place", LeftBand(96, {20, 0, 0, 0}), Type::Number, {},
                                  {.color = index < 3 ? Colors().gold : Colors().accent, .size = 32});
    info.playerName = AddLabel(row, "Pilot", Fill({124, 4, 220, 4}), Type::Button, {}, {.size = 28});
    info.scoreText =
        AddLabel(row, "Score", RightBand(200, {0, 4, 24, 4}), Type::Number, {}, {.align = Align::Right, .size = 32});
}

/// A row of the player's own table: layout and best score.
void AddTrackRow(SceneObject& list, int index) {
    SceneObject& row = AddPanel(list, "Track " + Strings::GetIdAs_01_10(index + 1), Sized(0, 46), Look::Well);
    auto& info = row.Add<LeaderboardTrackInfo>();
    info.trackNameText = AddLabel(row, "Track", Fill({20, 4, 170, 4}), Type::Body, {}, {.size = 24});
    info.scoreText =
        AddLabel(row, "Score", RightBand(160, {0, 4, 20, 4}), Type::Number, {}, {.align = Align::Right, .size = 28});
}

/// The player's own line: rank, "You" and the value.
void AddStanding(LeaderboardManager_Base& board, SceneObject& parent, const Placement& place, std::string captionKey,
                 std::string_view icon) {
    SceneObject& standing = AddPanel(parent, "Standing", place, Look::Card);
    AddIcon(standing, "Icon", Left({64, 64}, {24, 0}), icon, Colors().gold);
    Localizing(AddLabel(standing, "Caption", TopBand(34, {110, 14, 24}), Type::Caption), std::move(captionKey));
    board.pilotName = AddLabel(standing, "Pilot", BottomBand(60, {250, 0, 200, 12}), Type::Heading, {}, {.size = 40});
    board.worldRankingText = AddLabel(standing, "Rank", BottomLeft({140, 60}, {110, 12}), Type::Number, "#",
                                      {.color = Colors().accent, .size = 48});
    board.totalScoreText = AddLabel(standing, "Total", BottomRight({240, 60}, {24, 12}), Type::Number, "0",
                                    {.align = Align::Right, .color = Colors().gold, .size = 48});
}

/// The top pilots, behind a spinner until they have come.
void AddTopList(LeaderboardManager_Base& board, SceneObject& parent, const Placement& place,
                int entries = kTopEntries) {
    // The multiplayer screen finds this panel by the name "Top" to hang a note on it, so both
    // places must change together.
    SceneObject& panel = AddPanel(parent, "Top", place);
    Localizing(AddLabel(panel, "Header", TopBand(40, {24, 12, 24}), Type::Caption), "TOP_PILOTS");
    SceneObject& list = AddColumn(panel, "Entries", Fill({20, 60, 20, 20}), {.gap = 8});
    for (int i = 0; i < entries; ++i) AddEntryRow(list, i);
    board.leaderBoardPanel = list;
    // Must equal the number of rows just built, because it tells the board how many entries the
    // list holds.
    board.countOfLeaderboardElements = entries;

    // Has the same insets as the list, so the spinner takes exactly the area of the rows.
    SceneObject& loading = AddBox(panel, "Loading Panel", Fill({20, 60, 20, 20}));
    AddSpinner(loading, "Spinner", Center({120, 120}, {0, 40}));
    Localizing(AddLabel(loading, "Text", Center({600, 60}, {0, -70}), Type::Body, {}, {.align = Align::Center}),
               "LEADERBOARD_WAITING");
    board.loadingPanel = loading;
}

void AddDriftBoard(SceneObject& page) {
    auto& board = page.Add<LeaderboardManager>();
    // The board is 1560 - 2 * 40 = 1480 wide. The standing takes 620, the panel below it 1480 -
    // 860 = 620 as well, and the top list starts at 640, which leaves gaps of 20.
    AddStanding(board, page, TopLeft({620, 150}), "BEST_SCORE_TOTALS", "trophy");
    SceneObject& tracks = AddPanel(page, "Tracks", Fill({0, 170, 860, 0}));
    Localizing(AddLabel(tracks, "Header", TopBand(40, {24, 12, 24}), Type::Caption), "YOUR_BEST_SCORES");
    const ScrollList scores = AddScrollColumn(tracks, "Scores", Fill({16, 60, 16, 16}), {.gap = 6});
    for (int i = 0; i < kTrackRows; ++i) AddTrackRow(scores.content, i);
    // The board gets the scrolled content, which is the parent of the rows, and not the scroll
    // view around it.
    board.scoresPanel = scores.content;
    AddTopList(board, page, Fill({640, 0, 0, 0}));
}

void AddOnlineBoard(SceneObject& page) {
    auto& board = page.Add<LeadeboardManager_Multiplayer>();
    AddStanding(board, page, TopLeft({620, 150}), "WEEKLY_RATING", "poll");
    SceneObject& note = AddPanel(page, "Note", Fill({0, 170, 860, 0}));
    AddIcon(note, "Icon", Top({110, 110}, {0, 50}), "calendar-clock", Colors().accent);
    Localizing(AddLabel(note, "Text", Fill({36, 190, 36, 30}), Type::Body, {}, {.align = Align::Center}),
               "WEEKLY_RATING_INFO");
    AddTopList(board, page, Fill({640, 0, 0, 0}));
}

}  // namespace

SceneObject& AddWeeklyTopList(SceneObject& parent, std::string name, const Placement& place, int entries) {
    SceneObject& holder = AddBox(parent, std::move(name), place);
    // This component gets a list, a count and a loading panel but no standing, so its pilotName,
    // worldRankingText and totalScoreText are not set here.
    AddTopList(holder.Add<LeadeboardManager_Multiplayer>(), holder, Fill(), entries);
    return holder;
}

void AddLeaderboardScreen(StateMachine_MainMenu& menu) {
    const Dialog dialog = AddDialog(menu.object, "Leaderboard Panel", kBoardWindow, {});
    Localizing(dialog.title, "LEADERBOARD");
    const Tabs tabs = AddTabs(dialog.window, "Tabs", TopBand(84, {40, Dialog::kHeaderHeight + 6, 40}),
                              {{"Drift Tab", {}}, {"Online Tab", {}}});
    Localizing(tabs.toggles[0]->object.Child("Text").Get<Label>(), "DRIFT_POINTS");
    Localizing(tabs.toggles[1]->object.Child("Text").Get<Label>(), "ONLINE_RATING");

    SceneObject& drift = AddBox(dialog.window, "Drift Board", Fill({40, kBoardTop, 40, 150}));
    AddDriftBoard(drift);
    SceneObject& online = AddBox(dialog.window, "Online Board", Fill({40, kBoardTop, 40, 150}));
    AddOnlineBoard(online);
    // Hidden only after it is fully built. The drift board is the one shown at first, so the first
    // tab has to be the selected one.
    online.SetActive(false);
    // Each board asks for its data when it is first shown.
    tabs.toggles[1]->onValueChanged.Bind(&menu, [&drift, &online](bool isOn) {
        // One handler serves both tabs: when the second toggle goes off, the drift board comes
        // back. The captures refer to the scene objects themselves and not to local variables, so
        // they outlast this function.
        online.SetActive(isOn);
        drift.SetActive(!isOn);
    });

    AddOverlayBack<BackButton_Leaderboard>(menu, dialog);
    menu.statePanelsDict[MainMenuStates::Leaderboard] = I_Panel(dialog.root);
}

}  // namespace polvera
