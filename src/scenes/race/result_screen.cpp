/*
 * Builds the end-of-race display as children of one holder and fills the slots of the holder's
 * GameOver with references to the parts, so that it can write figures and switch panels. The
 * builders here lay out and wire: figures start at "0" or empty, and the background, both panels
 * and some buttons start inactive. AddResultScreen calls them from back to front, and some steps
 * need an earlier one: the double-money button takes the counter made just before it, and the
 * online result is given the row that AddButtons made. Presses go to StateMachine_InGame,
 * NextTrack or GameOver.
 */
#include "scenes/race/result_screen.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/state/state_machine_in_game.h"
#include "game/garage/career/next_track.h"
#include "game/race/challenges/challange_in_game_ui.h"
#include "game/race/finish/result_display.h"
#include "game/race/ui/race_buttons.h"
#include "game/ui/text_counter.h"
#include "scenes/economy/adverts/double_money_button.h"
#include "scenes/kit/kit.h"
#include "scenes/race/challenge_rows.h"
#include "scenes/race/online_panels.h"

namespace polvera {

using namespace kit;

namespace {

// The result stands in the middle, 1800 wide, so that it keeps its shape from 4:3 to 21:9.
constexpr Vec2 kScorePanelSize{1010, 800};
constexpr Vec2 kSideSize{730, 800};
constexpr float kColumnsY = 60;
// Centres the two panels as a pair and moves them 10 to the left: -525 + 140 - 10 = -395, so the
// score panel spans -900 to 110.
constexpr float kScoreX = -(kScorePanelSize.x + 40) / 2 + (kScorePanelSize.x - kSideSize.x) / 2 - 10;
// -395 + 870 + 40 = 515, so the side panel spans 150 to 880. The distance is derived from both
// widths, so the gap of 40 survives a change to either.
constexpr float kSideX = kScoreX + (kScorePanelSize.x + kSideSize.x) / 2 + 40;
constexpr float kScoreLineHeight = 92;
constexpr float kMoneyWidth = 250;
constexpr float kResultPad = 40;
constexpr int kResultSortingOrder = 40;
/// Of the side panel: the width of what it holds, and where what comes below the track begins.
constexpr float kSideWidth = kSideSize.x - 2 * kResultPad;
// Tied to AddTrackCard: the card begins 40 down and is 196 high, so it ends at 236 and the body
// starts 8 below it. A taller card needs a larger value here.
constexpr float kBodyTop = 244;
constexpr float kDoubleMoneyWidth = 230;

SpritePtr Picture(std::string_view name) {
    return Resources::Load<const Sprite>(fmt::format("Pictures/{}", name));
}

/// Over nothing: the camera stops drawing the track when the result comes.
SceneObject& AddBackground(SceneObject& panel) {
    SceneObject& background = AddBox(panel, "Background");
    background.Add<Image>(nullptr, Color::Hex(0x0B0A18));
    // With the aspect kept, the glow would hold the sprite's own proportions instead of stretching
    // to the wide box; the same goes for the gold one.
    AddPicture(background, "Accent Light", Center({2600, 1600}, {-700, 420}), GlowSprite(),
               Colors().accent.WithAlpha(0.28f))
        .preserveAspect = false;
    AddPicture(background, "Gold Light", Center({2200, 1400}, {900, -520}), GlowSprite(),
               Colors().gold.WithAlpha(0.14f))
        .preserveAspect = false;
    AddShade(background, "Floor", BottomBand(360), Edge::Bottom);
    return background;
}

/// The finish banner across the middle: the outcome, the reason below it, and a copy of both that flashes outwards.
RaceFinishText& AddBanner(SceneObject& panel) {
    SceneObject& banner = AddBox(panel, "Race Finish Text", Center({1600, 360}, {0, 40}));
    auto& finish = banner.Add<RaceFinishText>();
    finish.winColor = Colors().gold;
    finish.loseColor = Colors().accent;
    Plate& band = AddPlate(banner, "Band", Center({1800, 320}), Look::Glass);
    for (const Edge edge : {Edge::Top, Edge::Bottom}) {
        // The lines are children of the band, so they stretch open together with it and need no
        // keys of their own.
        const Placement line = edge == Edge::Top ? TopBand(6, {110, 0, 110, 0}) : BottomBand(6, {110, 0, 110, 0});
        AddDivider(band.object, edge == Edge::Top ? "Top Line" : "Bottom Line", line).color = Colors().accent;
    }
    // Fills the banner, and its texts get the same placements as the real ones, so at scale 1 the
    // copies lie exactly on the originals and then grow away from the common centre. Change a
    // text's placement or size in both.
    SceneObject& flash = AddBox(banner, "Flash", Fill());
    const LabelOptions big{.align = Align::Center, .size = 150, .hasShadow = true};
    // The outcome is 190 high around 40 and takes -55 to 135; the reason is 80 high around -95 and
    // takes -135 to -55. They meet without overlapping, inside the band's -160 to 160.
    finish.racefinishText = AddLabel(banner, "Text", Center({1600, 190}, {0, 40}), Type::Title, {}, big);
    finish.racefinishTextBang = AddLabel(flash, "Text", Center({1600, 190}, {0, 40}), Type::Title, {}, big);
    const LabelOptions small{.align = Align::Center, .size = 58, .hasShadow = true};
    finish.detailText = AddLabel(banner, "Detail", Center({1400, 80}, {0, -95}), Type::Heading, {}, small);
    finish.detailTextBang = AddLabel(flash, "Detail", Center({1400, 80}, {0, -95}), Type::Heading, {}, small);

    // Growth and fade both last 0.7 s, so the copies are fully transparent just as they reach one
    // and a half times their size.
    const Clip bang = Clip().Scale(flash, {{0, 1}, {0.7f, 1.5f, Ease::OutCubic}}).Fade(flash, {{0, 0.8f}, {0.7f, 0}});
    const Clip arrive = Clip()
                            .Stretch(band, {{0, {0, 1, 1}}, {0.35f, {1, 1, 1}, Ease::OutCubic}})
                            .With(PopIn(*finish.racefinishText, 0.1f))
                            .With(bang, 0.25f);
    auto& animator = banner.Add<Animator>();
    // Has no clip: the banner rests here until one of the two triggers below picks how it arrives.
    animator.State("Idle");
    // Without a reason the outcome stands alone in the middle of a slimmer band.
    const Clip alone = Clip()
                           .Stretch(band, {{0, {0, 0.7f, 1}}, {0.35f, {1, 0.7f, 1}, Ease::OutCubic}})
                           .Slide(*finish.racefinishText, {{0, {0, -40}}})
                           .Slide(*finish.racefinishTextBang, {{0, {0, -40}}});
    // Works on a copy of the common clip, so the slimmer band does not leak into the state below.
    // The slide of -40 cancels the text's placement at 40, and 0.7 of 320 leaves a band of 224,
    // still taller than the 190 of the text.
    animator.Triggered("Single", Clip(arrive).With(alone));
    animator.Triggered("WithDetail", Clip(arrive).With(SlideIn(*finish.detailText, Edge::Bottom, 0.35f)));
    return finish;
}

/// A score line: its name, its points and the money they pay. It calls in when it has slid into place.
void AddScoreLine(SceneObject& lines, GameOver& gameOver, std::string name, std::string key, Ref<Label>& points,
                  Ref<Label>& money) {
    SceneObject& line = AddBox(lines, std::move(name), Sized(0, kScoreLineHeight));
    AddPlate(line, "Plate", Fill(0, 6), Look::Card);
    Localizing(AddLabel(line, "Name", Fill({30, 0, kMoneyWidth + 300, 0}), Type::Heading), std::move(key));
    points = AddLabel(line, "Points", Fill({0, 0, kMoneyWidth + 40, 0}), Type::Number, "0",
                      {.align = Align::Right, .size = 52});
    SceneObject& pay = AddBox(line, "Money", RightBand(kMoneyWidth, {.right = 20}));
    AddPicture(pay, "Icon", Left(Vec2(44), {10, 0}), Picture("Money"));
    money = AddLabel(pay, "Text", Fill({64, 0, 0, 0}), Type::Number, "0",
                     {.align = Align::Right, .color = Colors().gold, .size = 46});
    // The line needs its GameOver before the slide runs, because the clip calls
    // ScoreDetailHasArrived on this component 0.32 s in. Shortening the slide means moving that
    // call with it.
    auto& arrival = line.Add<ScoreDetailPanel>();
    arrival.gameOver = gameOver;
    Animate(line, SlideIn(line, Edge::Left).At(0.32f, arrival, &ScoreDetailPanel::ScoreDetailHasArrived));
}

/// A figure under the lines, with its best and a badge when it has just been beaten.
void AddRecord(SceneObject& parent, std::string name, const Placement& place, std::string key, Ref<Label>& value,
               Ref<Label>& best, Ref<SceneObject>& isNew) {
    // The heights share out the 140 that AddScorePanel gives: 34 for the caption, 66 for the value
    // and 40 for the best.
    SceneObject& record = AddBox(parent, std::move(name), place);
    Localizing(AddLabel(record, "Caption", TopBand(34), Type::Caption), std::move(key));
    value = AddLabel(record, "Value", Fill({0, 34, 0, 40}), Type::Number, "0", {.size = 68});
    SceneObject& bestRow = AddBox(record, "Best", BottomBand(40));
    Localizing(AddLabel(bestRow, "Caption", LeftBand(110), Type::Caption, {}, {.color = Colors().gold}), "BEST");
    best = AddLabel(bestRow, "Value", Fill({110, 0, 0, 0}), Type::Number, "0", {.color = Colors().gold, .size = 36});
    Plate& badge = AddBadge(record, "New", TopRight({120, 50}, {0, 20}), "NEW", Colors().gold);
    Localizing(TextOf(badge), "NEW");
    isNew = badge.object;
    AnimateForever(badge.object, Pulse(badge));
}

// Each row passes its own pair of GameOver slots, so a swapped argument shows up as a figure on
// the wrong line, not as a compile error.
SceneObject& AddScorePanel(SceneObject& panel, GameOver& gameOver) {
    SceneObject& score = AddPanel(panel, "Score Panel", Center(kScorePanelSize, {kScoreX, kColumnsY}));
    Localizing(AddTitle(score, "Title", TopBand(90, {kResultPad, 30, kResultPad, 0}), "RESULT", Type::Heading),
               "RESULT");
    // Room for exactly the five lines added below: 5 × 92 = 460, from 130 down to 590. The divider
    // lies at 622, so a sixth line would need the records moved as well as a new count.
    SceneObject& lines =
        AddColumn(score, "Lines", TopBand(5 * kScoreLineHeight, {kResultPad, 130, kResultPad, 0}), {.gap = 0});
    AddScoreLine(lines, gameOver, "Drift Line", "DRIFT_POINTS_LINE", gameOver.driftScoreText, gameOver.driftMoneyText);
    AddScoreLine(lines, gameOver, "Edge Line", "EDGE_DRIFT_LINE", gameOver.edgeDriftScoreText,
                 gameOver.edgeDriftMoneyText);
    AddScoreLine(lines, gameOver, "Time Line", "TIME_BONUS_LINE", gameOver.timeScoreText, gameOver.timeMoneyText);
    AddScoreLine(lines, gameOver, "Clean Race Line", "CLEAN_RACE_LINE", gameOver.cleanRaceScoreText,
                 gameOver.cleanRaceMoneyText);
    AddScoreLine(lines, gameOver, "Finish Line", "FINISH_BONUS_LINE", gameOver.raceFinishScoreText,
                 gameOver.raceFinishMoneyText);
    AddDivider(score, "Divider", BottomBand(2, {kResultPad, 0, kResultPad, 176}));
    // Two records with padding at both sides and between them: (1010 - 120) / 2 = 445, and 40 +
    // 445 + 40 + 445 + 40 gives the panel's width again.
    const float half = (kScorePanelSize.x - 3 * kResultPad) / 2;
    AddRecord(score, "Total Score", BottomLeft({half, 140}, {kResultPad, 24}), "TOTAL_SCORE", gameOver.totalScoreText,
              gameOver.bestScoreText, gameOver.bestNEWScore);
    AddRecord(score, "Total Time", BottomRight({half, 140}, {kResultPad, 24}), "FINISH_TIME", gameOver.totalTimeText,
              gameOver.bestTimeText, gameOver.bestNEWTime);
    gameOver.scorePanel = score;
    return score;
}

/// The track: its map, its name, its type and its length.
void AddTrackCard(SceneObject& side, GameOver& gameOver) {
    SceneObject& card = AddBox(side, "Track", TopBand(196, {kResultPad, kResultPad, kResultPad, 0}));
    AddPlate(card, "Plate", Fill(), Look::Card);
    SceneObject& map = AddBox(card, "Map", Left(Vec2(164), {16, 0}));
    // The tile goes in before the course so that the course is drawn over it, inset by 10 on each
    // side. Neither has a sprite yet; GameOver holds the slots.
    gameOver.trackImage = AddPicture(map, "Tile", Fill(), nullptr);
    gameOver.krokiImage = AddPicture(map, "Course", Fill(10, 10), nullptr);
    // The texts start at 200: the map's inset of 16, its width of 164 and a gap of 20.
    const Margins text{.left = 200, .right = 20};
    gameOver.trackNameText =
        AddLabel(card, "Name", TopBand(60, {text.left, 24, text.right, 0}), Type::Heading, {}, {.size = 44});
    SceneObject& type = AddBox(card, "Race Type", TopBand(52, {text.left, 76, text.right, 0}));
    gameOver.raceTypeImage = AddPicture(type, "Icon", Left(Vec2(56)), nullptr);
    gameOver.raceTypeText = AddLabel(type, "Text", Fill({70, 0, 0, 0}), Type::Heading, {}, {.color = Colors().accent});
    SceneObject& figures = AddBox(card, "Figures", TopBand(44, {text.left, 140, text.right, 0}));
    gameOver.trackLengthText = AddLabel(figures, "Length", LeftBand(180), Type::Number, {}, {.size = 38});
    gameOver.lapText = AddLabel(figures, "Laps", Fill({190, 0, 0, 0}), Type::Body, {}, {.size = 36});
    // Negative insets push the badge past the card's top right corner, so it covers less of the
    // name.
    Plate& daily = AddBadge(card, "Track Of The Day", TopRight({280, 50}, {-10, -16}), {}, Colors().gold);
    Localizing(TextOf(daily), "TRACK_OF_THE_DAY");
    gameOver.trackOfTheDayPanel = daily.object;
}

/// What the race paid: the money, rolling up line by line, and the car's experience.
void AddEarnings(SceneObject& body, GameOver& gameOver) {
    SceneObject& money = AddBox(body, "Money", Sized(kSideWidth, 114));
    Localizing(AddLabel(money, "Caption", TopBand(34), Type::Caption), "EARNED");
    AddPicture(money, "Icon", BottomLeft(Vec2(92), {0, 4}), Picture("Money"));
    // The right margin keeps a growing total 20 clear of the double-money button. Both use
    // kDoubleMoneyWidth, so they must change together.
    Label& total = AddLabel(money, "Total", Fill({110, 30, kDoubleMoneyWidth + 20, 0}), Type::Number, "0",
                            {.color = Colors().gold, .size = 84, .hasShadow = true});
    // The counter sits on the total's own label. It has to be assigned before the next call, which
    // dereferences the slot.
    gameOver.totalMoneyCounter = total.object.Add<TextCounter>();
    AddDoubleMoneyButton(money, BottomRight({kDoubleMoneyWidth, 100}), gameOver, *gameOver.totalMoneyCounter);

    SceneObject& level = AddBox(body, "Car Level", Sized(kSideWidth, 90));
    auto& bar = level.Add<GameOverLevelBar>();
    // Level and experience share one band, the first from the left and the second aligned right,
    // so they need no fixed split.
    bar.carLevelText = AddLabel(level, "Level", TopBand(44), Type::Heading);
    bar.currentXPText = AddLabel(level, "XP", TopBand(44), Type::Number, "0", {.align = Align::Right, .size = 40});
    bar.slider = AddProgressBar(level, "Bar", BottomBand(24, {.bottom = 8}), 0, Colors().accent);
    gameOver.carlevelBar = bar;
}

/// A row for each of a career track's challenges.
void AddChallenges(SceneObject& body, GameOver& gameOver) {
    constexpr float kGap = 4;
    // Null when no career track is selected; the list is then built empty, with a height of 0, and
    // GameOver still gets its transform.
    const Track_Career_SO* track = SelectedCareerTrack();
    // Stands in for the challenges of a missing track and must live as long as the reference
    // below, which may refer to it.
    const std::vector<TrackChallange> none;
    const auto& challanges = track ? track->challanges : none;
    // Used for the sum and for the rows themselves, so that the list's height and its contents
    // cannot drift apart.
    const auto heightOf = [](const TrackChallange& challange) { return challange.requirements.size() > 1 ? 96 : 64; };
    float height = 0;
    for (const TrackChallange& challange : challanges) height += float(heightOf(challange)) + kGap;
    // The loop adds a gap after each row, so the last is taken off: rows of 64 and 96 give 68 +
    // 100 - 4 = 164. With no rows that would be -4, hence the floor of 0.
    SceneObject& list = AddBox(body, "Challanges", Sized(kSideWidth, std::max(0.0f, height - kGap)));
    list.Add<LayoutGroup>(LayoutStyle{.flow = Flow::Column, .spacing = kGap, .alignment = {0, 0.5f}});
    std::vector<Ref<ChallangeInGameUI_GameOver>>& rows = gameOver.challangeInGameUI_GameOverList;
    for (const TrackChallange& challange : challanges) {
        const auto index = std::size_t(challange.challangeIndex);
        auto& row =
            AddResultChallangeRow(list, challange.challangeIndex, Sized(kSideWidth, float(heightOf(challange))));
        // Rows are filed by the challenge's own index, not by its place in the list, and the
        // vector only ever grows. With indices 2 and then 0, it grows to 3 at once, slot 0 is
        // filled next and slot 1 stays an empty reference. Indices must therefore start from 0 and
        // be distinct, or a later row replaces an earlier one.
        rows.resize(std::max(rows.size(), index + 1));
        rows[index] = row;
    }
    gameOver.challangeListTransform = list;
}

/// The track at the top; below it the challenges, if any, and the earnings, in the middle of the room that is left.
SceneObject& AddSidePanel(SceneObject& panel, GameOver& gameOver) {
    SceneObject& side = AddPanel(panel, "Side Panel", Center(kSideSize, {kSideX, kColumnsY}));
    AddTrackCard(side, gameOver);
    // 800 - 244 - 24 leaves 532. The earnings take 114 + 90 and two spacings of 16, so 296 remain
    // for challenges: exactly three tall rows, 3 × 96 + 2 × 4.
    SceneObject& body = AddBox(side, "Body", Fill({kResultPad, kBodyTop, kResultPad, 24}));
    body.Add<LayoutGroup>(LayoutStyle{.flow = Flow::Column, .spacing = 16, .alignment = {0.5f, 0.5f}});
    AddChallenges(body, gameOver);
    AddEarnings(body, gameOver);
    return side;
}

/// Home, restart with its tyre cost, and on to the career. A canvas of its own, switched on when the result is whole.
void AddButtons(SceneObject& panel, GameOver& gameOver, StateMachine_InGame& ways) {
    SceneObject& buttons = AddBox(panel, "Buttons Panel", Bottom({1800, 130}, {0, 40}));
    // GameOver holds the Canvas component here, not the object, unlike most of its other panels.
    gameOver.buttonsPanel = buttons.Add<Canvas>();
    SceneObject& row = kit::AddRow(buttons, "Row", Fill(), {.gap = 40, .align = 0.5f});

    Button& home =
        AddButton(row, "Home Button", Sized(300, 120), {.text = " ", .icon = "home", .look = Look::Secondary});
    Localizing(TextOf(home), "HOME");
    home.onClick.Bind(&ways, &StateMachine_InGame::LoadMainMenu);

    Button& restart =
        AddButton(row, "Restart Button", Sized(420, 120), {.text = " ", .icon = "replay", .look = Look::Primary});
    Localizing(TextOf(restart), "RACE_AGAIN");
    restart.onClick.Bind(&ways, &StateMachine_InGame::ReloadSceneFromGameOver);
    // This chip and the ticket one below share the same corner, so only one of them can be shown
    // at a time. GameOver gets a slot for each, and the tyre text is a slot too, so its "-1" can
    // be replaced.
    Plate& cost = AddChip(restart.object, "Tire Panel", TopRight({150, 60}, {-20, -34}), Picture("Tire"), kWhite, "-1");
    gameOver.tirePanel = cost.object;
    gameOver.tireNeededToRestart = TextOf(cost);
    Plate& ticket =
        AddChip(restart.object, "Ticket Panel", TopRight({150, 60}, {-20, -34}), Picture("Ticket"), kWhite, "-1");
    gameOver.ticketPanel = ticket.object;

    // A career race offers the next one; the restart then shrinks to make room.
    Button& small = AddButton(row, "Small Restart Button", Sized(170, 120), {.icon = "replay", .look = Look::Primary});
    // Bound to the same call as the wide restart, so it makes no difference to the outcome which
    // of the two is on show.
    small.onClick.Bind(&ways, &StateMachine_InGame::ReloadSceneFromGameOver);
    // Unlike the wide button's chip, this one has no slot in GameOver: its text is fixed while the
    // screen is built. A track that needs 2 tyres gets "-2", and one that needs none gets no chip.
    if (const Track_SO* track = SelectedCareerTrack(); track && track->TiresNeededForTrack() > 0) {
        AddChip(small.object, "Tire Panel", TopRight({150, 60}, {-40, -34}), Picture("Tire"), kWhite,
                "-" + std::to_string(track->TiresNeededForTrack()));
    }
    small.object.SetActive(false);

    Button& next = AddButton(row, "Next Track Button", Sized(460, 120),
                             {.text = " ", .icon = "chevron-double-right", .look = Look::Gold});
    // The component lives on the button's own object, so the click handler's reference to it stays
    // valid as long as the button does.
    auto& nextTrack = next.object.Add<NextTrack>();
    nextTrack.txt = TextOf(next);
    // Relies on the button's icon being a child named "Icon"; renaming it in the kit would break
    // this lookup.
    nextTrack.image = next.object.Child("Icon");
    nextTrack.txt->object.SetActive(false);
    nextTrack.image->SetActive(false);
    nextTrack.refusedImage = AddIcon(next.object, "Refused", Center({64, 64}), "lock", Colors().darkText).object;
    next.onClick.Bind(&nextTrack, [&nextTrack] { nextTrack.OnClick(); });
    // The whole button is hidden on top of its parts. As built, its text and arrow are off and the
    // lock is on, so switching on the button alone would show a lock.
    next.object.SetActive(false);
    gameOver.nextTrackButton = next.object;

    // Why the next race cannot be run yet.
    SceneObject& message = AddPanel(buttons, "Next Track Message", BottomRight({400, 120}, {0, 5}), Look::Glass);
    AddIcon(message, "Icon", Left({48, 48}, {30, 0}), "alert-circle", Colors().warning);
    nextTrack.slidingText = AddLabel(message, "Text", Fill({92, 8, 30, 8}), Type::Body, {}, {.size = 30});
    // A child of the buttons panel and not of the row, so showing it does not push the buttons
    // aside.
    message.SetActive(false);
    Animate(message, SlideIn(message, Edge::Left));
}

}  // namespace

// The holder itself stays active, as do the banner and the buttons panel; only the background and
// the two panels are switched off here. Call it after the race display and the race's buttons are
// built, since it looks parts of both up by name.
GameOver& AddResultScreen(SceneObject& mainPanel, StateMachine_InGame& ways) {
    SceneObject& holder = AddBox(mainPanel, "Game Over Panel");
    // Above the race's controls, below the popups.
    holder.Add<Canvas>(CanvasMode::Overlay, kResultSortingOrder).overrideSorting = true;
    auto& gameOver = holder.Add<GameOver>();

    // Comes first so that the panels and buttons lie over it. Its full-size touch area then
    // receives just the taps that nothing above it takes, and none while the background is
    // inactive.
    SceneObject& background = AddBackground(holder);
    // A tap anywhere hurries the lines along.
    AddTouchArea(background, "Skip", Fill()).Add<Button>().onClick.Bind(&gameOver, &GameOver::SkipAnimation);
    background.SetActive(false);
    gameOver.backGroundImage = background;
    SceneObject& score = AddScorePanel(holder, gameOver);
    SceneObject& side = AddSidePanel(holder, gameOver);
    // Set before the banner exists: the list holds the two panels that make up the result, score
    // first.
    gameOver.gameOverPanels = {score, side};
    score.SetActive(false);
    side.SetActive(false);
    Animate(score, SlideIn(score, Edge::Left));
    Animate(side, SlideIn(side, Edge::Right, 0.1f));
    // Must precede the online result, which looks up "Buttons Panel/Row" by path.
    AddButtons(holder, gameOver, ways);
    // "Race Buttons" is sought beside the main panel, not under it, so the search starts at the
    // parent. Without a parent or such a child, the online result gets a null pointer for the
    // buttons.
    SceneObject* canvas = mainPanel.Parent();
    SceneObject* raceButtons = canvas ? canvas->FindChild("Race Buttons") : nullptr;
    AddOnlineResult(holder, gameOver, holder.Child("Buttons Panel/Row"),
                    raceButtons ? raceButtons->Find<InGameButtons>() : nullptr);
    // What the end of the race puts away, of the race's own display.
    gameOver.revPanel = mainPanel.FindChild("REV Panel");
    // These paths must match the names given where the display is built; a renamed object would no
    // longer be found.
    gameOver.timerSliderPanel = mainPanel.FindChild("UI Interface/Timer Panel");
    if (SceneObject* canvas = mainPanel.Parent()) gameOver.pauseButton = canvas->FindChild("Race Buttons/Pause Button");
    // Added last, so the banner is drawn over everything else in the holder.
    gameOver.raceFinishText = AddBanner(holder);
    return gameOver;
}

}  // namespace polvera
