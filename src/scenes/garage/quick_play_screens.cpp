/*
 * Builds four panels under the main menu's object and files each in statePanelsDict under its menu
 * state. The builders create the objects, store references to them in the game's components and
 * bind the presses to those components. The track database decides how many race type cards and
 * track tiles there are. Pictures passed as nullptr and labels without text start blank and are
 * reached through the components' fields. A press on a card goes to its GameTypeButtonManager, one
 * on a tile to its TrackButton, and one on the detail panel's main button to the career
 * controller.
 */
#include "scenes/garage/quick_play_screens.h"

#include <algorithm>
#include <set>

#include "engine/core/resources.h"
#include "game/economy/adverts/rewarded_ads.h"
#include "game/economy/daily_track/daily_track_buttons.h"
#include "game/foundation/data/database.h"
#include "game/garage/career/career_back_buttons.h"
#include "game/garage/career/track_reward_ui.h"
#include "game/garage/career/track_selector_career.h"
#include "game/garage/quick_play.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/ui/tool_tip_system.h"
#include "scenes/economy/goals/win_count_slider.h"
#include "scenes/garage/career_screens.h"
#include "scenes/garage/screen_parts.h"
#include "scenes/popups/tool_tip_pop_up.h"

namespace polvera {
namespace {

using namespace kit;
using Menu = StateMachine_MainMenu;

constexpr Vec2 kRaceTypeCardSize{284, 560};
constexpr float kRaceTypeGap = 18;
constexpr Vec2 kTrackTileSize{440, 600};

SpritePtr Picture(std::string_view name) {
    return Resources::Load<const Sprite>("Pictures/" + std::string(name));
}

/// The race types that quick play has tracks of, in their order.
std::vector<RaceType> QuickPlayRaceTypes() {
    // The set drops repeats and sorts by the enum's values, so three tracks of one type give one
    // entry, and the result does not depend on the order of the database.
    std::set<RaceType> types;
    for (const Track_SO& track : Database::Instance->allTracks) types.insert(track.track.raceType);
    return {types.begin(), types.end()};
}

/// The most tracks that one race type has.
std::size_t MostTracksOfOneType() {
    // Counts the tracks again for each type and keeps the highest count: types with 5, 8 and 3
    // tracks give 8. An empty database gives 0, since the loop has nothing to visit.
    std::size_t most = 0;
    for (const RaceType type : QuickPlayRaceTypes()) {
        most = std::max<std::size_t>(
            most, std::size_t(std::ranges::count(Database::Instance->allTracks, type,
                                                 [](const Track_SO& track) { return track.track.raceType; })));
    }
    return most;
}

// Puts a back component on the screen and gives it the menu. BackKey needs a stateMachine_MainMenu
// field, and it has to derive from BackButton_Base as well, because the result goes to the
// AddBackButton overload that calls its BackButtonAction.
template <typename BackKey>
BackKey& AddBackKey(SceneObject& screen, Menu& menu) {
    auto& key = screen.Add<BackKey>();
    key.stateMachine_MainMenu = menu;
    return key;
}

/// On the quick-play tile while the daily track is open.
void AddDailyTrackMarker(SceneObject& tile, Menu& menu) {
    auto& marker = tile.Add<DailyTrackMainMenuButton>();
    // Looked up once, while the tile is being built, so the timer has to be under the menu's
    // object by then. Inactive::Include lets the search match a timer on a hidden object too,
    // which matters because AddMenuScreen leaves its panels hidden.
    marker.dailyTrackTimer = menu.object.FindInChildren<DailyTrackTimer>(Inactive::Include);
    Plate& badge = AddBadge(tile, "Daily Track Marker", TopLeft({300, 60}, {24, 24}), {}, Colors().gold);
    Localizing(badge.object.Child("Text").Get<Label>(), "TRACK_OF_THE_DAY");
    marker.availableImage = badge.object;
}

// The three tiles are made without text, caption or icon. AddTile still adds the "Text" and
// "Caption" labels, which get their words from keys here, but no "Icon" child, so the pictures are
// added under a name of their own.
void AddPlayMenu(Menu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Play Panel", "PLAY");
    SceneObject& row = AddRow(screen, "Buttons Panel", Center({1620, 560}, {0, -20}), {.gap = 30});
    Button& quick = AddTile(row, "Quick Play Button", Sized(520, 0), {.color = Colors().accent});
    AddPicture(quick.object, "Picture", Top({280, 280}, {0, 80}), Picture("Race_CLASSIC"));
    Localizing(TextOf(quick), "QUICK_PLAY");
    Localizing(quick.object.Child("Caption").Get<Label>(), "QUICK_PLAY_HINT");
    quick.onClick.Bind(&menu, &Menu::GameTypeButton_Action);
    AddDailyTrackMarker(quick.object, menu);
    Button& career = AddTile(row, "Career Button", Sized(520, 0), {.color = Colors().gold});
    AddPicture(career.object, "Picture", Top({280, 280}, {0, 80}), Picture("Star_Lit"));
    Localizing(TextOf(career), "CAREER");
    Localizing(career.object.Child("Caption").Get<Label>(), "CAREER_HINT");
    career.onClick.Bind(&menu, &Menu::SelectSeason_Action);
    AddCareerButton(career.object);
    Button& online = AddTile(row, "Multiplayer Button", Sized(520, 0), {.color = Color::Hex(0x35C8FF)});
    AddIcon(online.object, "Picture", Top({180, 180}, {0, 60}), "account-multiple", Color::Hex(0x9BE3FF));
    Localizing(TextOf(online), "MULTIPLAYER");
    Localizing(online.object.Child("Caption").Get<Label>(), "MULTIPLAYER_HINT");
    // The lobby manager is looked up at the press and not while building, so it may join the
    // menu's object later. A press does nothing if there is none.
    online.onClick.Bind(&menu, [&menu] {
        if (auto* lobby = menu.object.Find<Realtime_MainMenuManager>()) lobby->StartMultiplayerConnectionSequence();
    });
    AddWinCountSlider(online);
    AddBackButton(screen, AddBackKey<BackButton_PlayPanel>(screen, menu));
    menu.statePanelsDict[MainMenuStates::PlayMenu] = I_Panel(screen);
    Animate(screen, SlideIn(row, Edge::Bottom));
}

void AddRaceTypeCard(SceneObject& row, RaceType type, Menu& menu) {
    SceneObject& card = AddPanel(row, std::string(EnumName(type)), Sized(kRaceTypeCardSize.x, 0), Look::Card);
    auto& manager = card.Add<GameTypeButtonManager>();
    manager.raceType = type;
    manager.stateMachine_MainMenu = menu;
    AddPicture(card, "Glow", TopBand(280, {10, 10, 10}), GlowSprite(), Colors().accent.WithAlpha(0.35f));
    manager.gameTypeIcon = AddPicture(card, "Icon", Top({200, 200}, {0, 50}), nullptr);
    manager.gameTypeNameText =
        AddLabel(card, "Name", TopBand(56, {16, 280, 16}), Type::Heading, {}, {.align = Align::Center, .size = 40});
    SceneObject& prize = AddPanel(card, "Prize Panel", BottomBand(170, {14, 0, 14, 14}), Look::Well);
    Localizing(AddLabel(prize, "Header", TopBand(34, {16, 16, 16}), Type::Caption, {}, {.align = Align::Center}),
               "PRIZE");
    manager.prizeIcon = AddPicture(prize, "Icon", Top({68, 68}, {0, 52}), nullptr);
    manager.priceNameText = AddLabel(prize, "Text", BottomBand(40, {12, 0, 12, 12}), Type::Button, {},
                                     {.align = Align::Center, .size = 28});
    card.Add<Button>().onClick.Bind(&manager, &GameTypeButtonManager::OpenTrackListPanel);
}

void AddGameTypes(Menu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Game Type Panel", "QUICK_PLAY");
    const std::vector<RaceType> types = QuickPlayRaceTypes();
    // The row is exactly as wide as its cards and the gaps between them, which keeps the group
    // centred: 4 types need 4 * 284 + 3 * 18 = 1190.
    const float width = float(types.size()) * kRaceTypeCardSize.x + float(types.size() - 1) * kRaceTypeGap;
    SceneObject& row =
        AddRow(screen, "Race Types", Center({width, kRaceTypeCardSize.y}, {0, -20}), {.gap = kRaceTypeGap});
    for (const RaceType type : types) AddRaceTypeCard(row, type, menu);
    AddBackButton(screen, AddBackKey<BackButton_QP_GameTypes>(screen, menu));
    menu.statePanelsDict[MainMenuStates::GameTypeSelect] = I_Panel(screen);
    Animate(screen, SlideIn(row, Edge::Right));
}

// The number counts from 0, but the object's name and levelId count from 1: number 0 makes "Track
// 1" with levelId 1. The tile is not tied to a race type or a track here, only to its place in the
// list.
void AddTrackTile(SceneObject& content, int number) {
    SceneObject& tile =
        AddPanel(content, "Track " + std::to_string(number + 1), Sized(kTrackTileSize.x, 0), Look::Card);
    auto& button = tile.Add<TrackButton>();
    button.levelId = number + 1;
    button.mapRectImage = AddPicture(tile, "Map", TopBand(390, {14, 14, 14}), nullptr);
    button.mapRectImage->preserveAspect = false;
    button.krokiImage = AddPicture(tile, "Sketch", Top({300, 300}, {0, 60}), nullptr);
    // The lower part is stacked by its bottom margins: the lock panel reaches up to 14 + 64 = 78,
    // the name runs from 80 to 80 + 56 = 136, and the world begins at 136. A change to one height
    // has to be carried on to the ones above it.
    button.worldNameNameText = AddLabel(tile, "World", BottomBand(32, {24, 0, 24, 136}), Type::Caption);
    button.trackNameNameText = AddLabel(tile, "Name", BottomBand(56, {24, 0, 24, 80}), Type::Heading);

    button.lockPanel = AddPanel(tile, "Lock Panel", BottomBand(64, {14, 0, 14, 14}), Look::Well);
    AddIcon(*button.lockPanel, "Lock", Left({44, 44}, {16, 0}), "lock", Colors().mutedText);
    button.priceText = AddLabel(*button.lockPanel, "Price", Fill({70, 8, 80, 8}), Type::Number, {},
                                {.align = Align::Right, .size = 38});
    button.currencyIcon = AddPicture(*button.lockPanel, "Currency", Right({52, 52}, {16, 0}), nullptr);

    button.dailyTrackPanel = AddBadge(tile, "Daily Track Panel", TopLeft({220, 52}, {24, 24}), {}).object;
    Localizing(button.dailyTrackPanel->Child("Text").Get<Label>(), "TRACK_OF_THE_DAY");
    // Hidden from the start, so a tile carries no daily badge until something shows it.
    button.dailyTrackPanel->SetActive(false);
    tile.Add<Button>().onClick.Bind(&button, &TrackButton::OpenTrackPanel);
}

void AddTrackList(Menu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Track List Panel", "QUICK_PLAY");
    SceneObject& list = AddBox(screen, "Track List");
    auto& manager = list.Add<TrackListManager>();
    manager.raceTypeIcon = AddPicture(list, "Race Type Icon", TopLeft({96, 96}, {48, 150}), nullptr);
    manager.gameTypeNameText = AddLabel(list, "Race Type", TopLeft({700, 56}, {160, 150}), Type::Heading);
    manager.gameTypeInfoText = AddLabel(list, "Race Type Info", TopLeft({1100, 40}, {160, 206}), Type::Body, {},
                                        {.color = Colors().mutedText});

    const ScrollList scroll = AddScrollRow(list, "Scroll View", Fill({0, 270, 0, 170}), {.gap = 28});
    manager.scrollRect = scroll.view;
    // The tiles are made once, for the longest list, and shared by the race types, so no type runs
    // out of them: with 5, 8 and 3 tracks there are 8 tiles.
    const std::size_t tiles = MostTracksOfOneType();
    for (std::size_t i = 0; i < tiles; ++i) {
        AddTrackTile(scroll.content, int(i));
        // Finding the tile by its index relies on the scroll content holding nothing but tiles. It
        // also keeps manager.buttons in the tiles' order, so buttons[0] has levelId 1.
        manager.buttons.push_back(scroll.content.Child(int(i)).Get<TrackButton>());
    }
    AddBackButton(screen, AddBackKey<BackButton_QP_TrackList>(screen, menu));
    menu.statePanelsDict[MainMenuStates::TrackList] = I_Panel(screen);
    Animate(screen, SlideIn(scroll.view.object, Edge::Right));
}

/// An icon, a name and a value, on the detail panel. Without a name the value says what it is.
Label& AddFigure(SceneObject& row, std::string name, std::string key, std::string_view icon) {
    SceneObject& figure = AddPanel(row, std::move(name), Sized(290, 0), Look::Well);
    AddIcon(figure, "Icon", Left({48, 48}, {20, 0}), icon, Colors().accent);
    // With an empty key, as for the laps, no "Name" label is made and the value gets the height to
    // itself. Either way the label returned is the value, which the caller stores in the selector.
    if (key.empty()) return AddLabel(figure, "Text", Fill({80, 12, 24, 12}), Type::Button, {}, {.size = 34});
    Localizing(AddLabel(figure, "Name", TopBand(30, {80, 10, 24}), Type::Caption, {}, {.size = 22}), std::move(key));
    return AddLabel(figure, "Text", BottomBand(50, {80, 0, 24, 8}), Type::Number, {}, {.size = 40});
}

// The name and the amount with its currency icon cover the same area beside the picture, so
// showing both at once would draw one over the other.
TrackPrize& AddPrize(SceneObject& row, std::string name) {
    SceneObject& box = AddPanel(row, std::move(name), Sized(380, 0), Look::Card);
    auto& prize = box.Add<TrackPrize>();
    prize.rewardImage = AddPicture(box, "Picture", Left({88, 88}, {14, 0}), nullptr);
    prize.rewardName = AddLabel(box, "Name", Fill({120, 20, 16, 20}), Type::Button, {}, {.size = 28});
    SceneObject& amount = AddBox(box, "Amount", Fill({120, 20, 16, 20}));
    prize.currencyPrice = AddLabel(amount, "Text", Fill({0, 0, 50, 0}), Type::Number, {}, {.size = 40});
    prize.currencyIcon = AddPicture(amount, "Icon", Right({44, 44}), nullptr);
    return prize;
}

void AddTrackDetail(Menu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Track Panel", "QUICK_PLAY");
    // The selector hides its own object when it leads away: the whole panel.
    auto& selector = screen.Add<TrackSelector>();
    SceneObject& panel = AddBox(screen, "Track Select");
    selector.stateMachine_MainMenu = menu;
    selector.screenTitleText = screen.Child("Title").Get<Label>();

    SceneObject& picture = AddPanel(panel, "Picture", TopLeft({820, 700}, {40, 150}), Look::Card);
    selector.trackImage = AddPicture(picture, "Map", Fill(14, 14), nullptr);
    selector.trackImage->preserveAspect = false;
    selector.krokiImage = AddPicture(picture, "Sketch", Center({500, 500}), nullptr);
    selector.raceTypeImage = AddPicture(picture, "Race Type Icon", TopLeft({110, 110}, {30, 30}), nullptr);
    selector.dailyTrackPanel = AddBadge(picture, "Daily Track Panel", TopRight({240, 56}, {30, 30}), {}).object;
    Localizing(selector.dailyTrackPanel->Child("Text").Get<Label>(), "TRACK_OF_THE_DAY");

    SceneObject& sidePanel = AddPanel(panel, "Details Panel", TopRight({960, 700}, {40, 150}));
    // The four rows and three gaps need 70 + 40 + 96 + 412 + 3 * 12 = 654 of the 660 that the
    // panel's 700 leaves inside margins of 20, so a taller row has to take its room from another.
    SceneObject& side = AddColumn(sidePanel, "Details", Fill(24, 20), {.gap = 12});
    selector.trackNameText = AddLabel(side, "Name", Sized(0, 70), Type::Heading, {}, {.size = 56});
    selector.raceTypeText = AddLabel(side, "Race Type", Sized(0, 40), Type::Caption, {}, {.color = Colors().accent});
    SceneObject& figures = AddRow(side, "Figures", Sized(0, 96), {.gap = 16});
    selector.tarckLengthText = AddFigure(figures, "Length", "TRACK_LENGTH", "road-variant");
    selector.lapText = AddFigure(figures, "Laps", {}, "rotate-right");
    selector.bestScoreText = AddFigure(figures, "Best Score", "BEST", "trophy");

    // The prizes: a quick-play race's money, or a career track's challenges, and a second prize.
    selector.prizePanel = AddColumn(side, "Prize Panel", Sized(0, 412), {.gap = 10});
    Localizing(AddLabel(*selector.prizePanel, "Header", Sized(0, 36), Type::Caption), "PRIZE");
    // Beside the header, out of the column's flow.
    AddInfoButton(*selector.prizePanel, TopRight({96, 96}, {0, -30}), "INFO_TRACK_PRIZE")
        .object.Add<LayoutItem>()
        .isIgnored = true;
    SceneObject& prizes = AddRow(*selector.prizePanel, "Prizes", Sized(0, 100), {.gap = 20});
    auto& rewards = screen.Add<TrackRewardUI>();
    rewards.trackPrizeCurrency = AddPrize(prizes, "Money Prize");
    rewards.plusSign_1 = AddIcon(prizes, "Plus", Sized(60, 0), "plus", Colors().mutedText).object;
    rewards.plusSign_2 = AddIcon(prizes, "Plus 2", Sized(60, 0), "plus", Colors().mutedText).object;
    rewards.trackPrizeCrateOrSurprizeCard = AddPrize(prizes, "Card Prize");
    // Comes after the prize cards, because it is given the rewards component that holds them, and
    // before the buttons, because the main button and the back key both need the controller it
    // returns.
    TrackSelectorCareer& career = AddCareerTrackDetail(screen, *selector.prizePanel, rewards);

    SceneObject& actions = AddBox(screen, "Actions", BottomRight({900, 130}, {40, 40}));
    // Made without text or icon, so AddButton adds only an empty label. The visible content is in
    // the two boxes below, the start text with the tires and the lock with the price, which the
    // selector holds as separate fields.
    Button& go =
        AddButton(actions, "Buy Or Select Button", RightBand(520), {.look = Look::Primary, .type = Type::Title});
    // The career's controller hands these on to the quick-play one while that is enabled.
    go.onClick.Bind(&career, [&career] { career.BuyOrSelect(); });
    selector.startText = AddBox(go.object, "Start");
    Localizing(AddLabel(*selector.startText, "Text", Fill({40, 0, 160, 0}), Type::Title, {}, {.align = Align::Center}),
               "SELECT");
    selector.tireSpendText = AddLabel(*selector.startText, "Tires", RightBand(150, {0, 0, 100, 0}), Type::Number, {},
                                      {.align = Align::Right, .size = 40});
    // The negative inset puts the icon outside the label, to its right: the label ends 100 from
    // the button's edge and the icon 100 - 70 = 30 from it.
    AddPicture(selector.tireSpendText->object, "Icon", Right({52, 52}, {-70, 0}), Picture("Tire"));
    selector.lockPanel = AddBox(go.object, "Lock Panel");
    AddIcon(*selector.lockPanel, "Lock", Left({56, 56}, {44, 0}), "lock");
    selector.priceText = AddLabel(*selector.lockPanel, "Price", Fill({110, 0, 110, 0}), Type::Title, {},
                                  {.align = Align::Center, .size = 64});
    selector.currencyIcon = AddPicture(*selector.lockPanel, "Currency", Right({72, 72}, {36, 0}), nullptr);
    Button& video = AddButton(actions, "Watch Video Button", LeftBand(340, {0, 17, 0, 17}),
                              {"Watch Video", "play-circle", Look::Gold});
    Localizing(TextOf(video), "WATCH_VIDEO");
    video.object.Add<CanvasGroup>();
    auto& entrance = video.object.Add<RewardedAdsForDailyTrack>();
    entrance.trackSelector = selector;
    video.onClick.Bind(&entrance, &RewardedAdsForDailyTrack::WatchVideo);
    selector.watchVideoButton = video.object;

    auto& backKey = AddBackKey<BackButton_TrackSelect>(screen, menu);
    backKey.trackSelectorCareer = career;
    AddBackButton(screen, backKey);
    menu.statePanelsDict[MainMenuStates::Track_Select] = I_Panel(screen);
    Animate(screen,
            SlideIn(picture, Edge::Left).With(SlideIn(sidePanel, Edge::Right)).With(SlideIn(actions, Edge::Bottom)));
}

}  // namespace

// Needs the database's tracks loaded first, since the cards and tiles are made from them here and
// not added later. Each call adds new panels and replaces the four entries in statePanelsDict, so
// a menu needs it once.
void AddQuickPlayScreens(StateMachine_MainMenu& menu) {
    AddPlayMenu(menu);
    AddTrackList(menu);  // before the race types, which find it
    AddGameTypes(menu);
    AddTrackDetail(menu);
}

}  // namespace polvera
