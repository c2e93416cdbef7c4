/*
 * Builds the pilot overlay of the main menu: an identity band with the race tickets on top, and
 * below it the online record beside the career record. Each section creates its labels and stores
 * them in PilotPanelManager; the tickets have two components of their own and do not pass through
 * it. AddPilotScreen builds the sections first, since the opening animation looks two of them up
 * by name, and then adds the back step and registers the dialog under the Pilot state.
 */
#include "scenes/online/pilot_screen.h"

#include "game/online/pilot_panel_manager.h"
#include "game/online/ticket_displays.h"
#include "game/ui/back_buttons.h"
#include "scenes/online/online_parts.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kPilotWindow = {1320, 760};
constexpr float kSectionTop = 290;
// The sections end at 290 + 300 = 590 in a window 760 high. The back button is 96 high and 36
// above the foot, so it starts at 628, which leaves 38 between them.
constexpr float kSectionHeight = 300;

/// The entry fee of online races: the balance against the limit, and the time to the next ticket.
void AddTickets(SceneObject& band) {
    SceneObject& tickets = AddPanel(band, "Tickets", Right({290, 104}, {14, 0}), Look::Well);
    AddIcon(tickets, "Icon", Left({56, 56}, {18, 0}), "ticket", Colors().gold);
    Localizing(AddLabel(tickets, "Caption", TopBand(30, {88, 10, 16}), Type::Caption, {}, {.size = 22}), "TICKETS");
    auto& count = tickets.Add<TicketManager>();
    count.ticketCount = AddLabel(tickets, "Count", BottomLeft({90, 54}, {88, 8}), Type::Number, "0/5", {.size = 40});
    // Both components sit on the tickets panel and not on the countdown box, so the timer stays
    // active while the box it shows and hides is inactive.
    auto& timer = tickets.Add<ReChargeTicketTimer>();
    SceneObject& countdown = AddBox(tickets, "Countdown", BottomRight({110, 54}, {16, 8}));
    // The text is a placeholder, as is "0/5" above; neither is computed here.
    timer.counterText = AddLabel(countdown, "Text", Fill(), Type::Number, "0:00:00",
                                 {.align = Align::Right, .color = Colors().mutedText, .size = 28});
    timer.timerPanel = countdown;
    // Starts hidden; the timer has the box as timerPanel and can show it when there is a wait to
    // count down.
    countdown.SetActive(false);
}

void AddIdentity(PilotPanelManager& panel, SceneObject& window) {
    // Starts 20 below the header and is 130 high, so it ends 150 below it. The header may be at
    // most 140 high before this band runs into the sections at 290.
    SceneObject& band = AddPanel(window, "Identity", TopBand(130, {40, Dialog::kHeaderHeight + 20, 40}), Look::Card);
    Plate& emblem = AddPlate(band, "Emblem", Left({110, 110}, {16, 0}), Look::Primary);
    AddIcon(emblem.object, "Icon", Fill(14, 14), "account", InkOn(Look::Primary));
    panel.pilotImage = &emblem;
    Localizing(AddLabel(band, "Caption", TopBand(36, {150, 14, 24}), Type::Caption), "PILOT_NAME");
    panel.pilotNameText =
        AddLabel(band, "Pilot Name", BottomBand(72, {150, 0, 330, 12}), Type::Heading, {}, {.size = 56});
    AddTickets(band);
}

void AddOnlineRecord(PilotPanelManager& panel, SceneObject& window) {
    // The two sections fill the width: 700 and 500, margins of 40 on both sides and a gap of 40
    // add up to 1320.
    SceneObject& section = AddPanel(window, "Online", TopLeft({700, kSectionHeight}, {40, kSectionTop}));
    Localizing(AddLabel(section, "Header", TopBand(40, {24, 14, 24}), Type::Caption), "ONLINE_RACES");
    // The inner width is 700 - 48 = 652, exactly two cells of 316 and a gap of 20. Two rows take
    // 212 of the 214 available, so a fifth figure would not fit.
    SceneObject& grid = AddGrid(section, "Figures", Fill({24, 66, 24, 20}), {316, 96}, {.gap = 20});
    panel.winText = AddStatFigure(grid, "Wins", Sized(316, 96), "WINS", "trophy", Colors().gold);
    panel.loseText = AddStatFigure(grid, "Losses", Sized(316, 96), "LOSSES", "flag-outline", Colors().mutedText);
    panel.winLoseRatioText =
        AddStatFigure(grid, "Win Ratio", Sized(316, 96), "WIN_RATIO", "scale-balance", Colors().accent);
    panel.multiplayerRankText =
        AddStatFigure(grid, "Multiplayer Rank", Sized(316, 96), "WEEKLY_RANK", "poll", Colors().accent);
}

void AddCareerRecord(PilotPanelManager& panel, SceneObject& window) {
    SceneObject& section = AddPanel(window, "Career", TopRight({500, kSectionHeight}, {40, kSectionTop}));
    Localizing(AddLabel(section, "Header", TopBand(40, {24, 14, 24}), Type::Caption), "CAREER");
    // Three lines of 62 with two gaps of 12 take 210 of the 214 inside the section.
    SceneObject& column = AddColumn(section, "Figures", Fill({24, 66, 24, 20}), {.gap = 12});
    panel.worldRankText = AddStatLine(column, "World Rank", Sized(0, 62), "WORLD_RANK", "earth", Colors().accent);
    panel.careerProgressText =
        AddStatLine(column, "Career Progress", Sized(0, 62), "CAREER_STARS", "star", Colors().gold);
    panel.playTimeText = AddStatLine(column, "Play Time", Sized(0, 62), "PLAY_TIME", "timer", Colors().text);
}

}  // namespace

void AddPilotScreen(StateMachine_MainMenu& menu) {
    const Dialog dialog = AddDialog(menu.object, "Pilot Panel", kPilotWindow, {});
    Localizing(dialog.title, "PILOT");
    auto& panel = dialog.root.Add<PilotPanelManager>();
    AddIdentity(panel, dialog.window);
    AddOnlineRecord(panel, dialog.window);
    AddCareerRecord(panel, dialog.window);
    // Finds the sections by the names given in AddOnlineRecord and AddCareerRecord, so it must run
    // after both, and a renamed section must be renamed here too.
    Animate(dialog.window, SlideIn(dialog.window.Child("Online"), Edge::Left, 0.1f)
                               .With(SlideIn(dialog.window.Child("Career"), Edge::Right, 0.15f)));
    AddOverlayBack<BackButton_Pilot>(menu, dialog);
    menu.statePanelsDict[MainMenuStates::Pilot] = I_Panel(dialog.root);
}

}  // namespace polvera
