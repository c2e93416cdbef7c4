/*
 * Builds the career mode's screens: the list of seasons, the list of one season's tracks, and the
 * career form of the track detail. Each tile is laid out first, with its labels and pictures
 * stored in its button component and the objects to be animated gathered in a parts struct; the
 * animator is built from that struct afterwards. The list managers receive the tiles by position,
 * and the screens are registered with the menu under their states. Seasons are read from the
 * Database and star pictures from GameConstants, so both must exist before these functions run.
 */
#include "scenes/garage/career_screens.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/career_back_buttons.h"
#include "game/garage/career/career_seasons_list_manager.h"
#include "game/garage/career/season_track_list.h"
#include "game/garage/career/track_reward_ui.h"
#include "game/garage/career/track_selector_career.h"
#include "scenes/garage/screen_parts.h"

namespace polvera {
namespace {

using namespace kit;
using Menu = StateMachine_MainMenu;

// Only x is used for this size and the next: the tiles pass 0 as their height.
constexpr Vec2 kSeasonTileSize{440, 0};
constexpr Vec2 kSeasonTrackTileSize{400, 0};
constexpr float kChallangeRowHeight = 80;

SpritePtr CareerPicture(std::string_view name) {
    return Resources::Load<const Sprite>("Pictures/" + std::string(name));
}

/// The band of a screen's tiles: across the screen, between the header and the back button, at the height that the
/// tiles are laid out for whatever the screen's shape.
Placement TileBand() {
    // On a screen 1080 high the space between header and back button is 1080 - 270 - 170 = 640,
    // the height of the band. Its centre lies (170 - 270) / 2 = -50 from the middle, so 50 below
    // it. The width is 40 less than the screen's and the centre moves 20 to the right, which
    // leaves 40 free on the left and lets the row run to the right edge.
    constexpr float kHeight = 640, kTop = 270, kBottom = 170, kLeft = 40;
    return {.anchorMin = {0, 0.5f},
            .anchorMax = {1, 0.5f},
            .position = {kLeft / 2, (kBottom - kTop) / 2},
            .sizeDelta = {-kLeft, kHeight}};
}

/// The most tracks that one season has.
std::size_t MostTracksOfOneSeason() {
    // Without seasons, or with seasons that have no tracks, the result is 0 and the track list
    // gets no tiles.
    std::size_t most = 0;
    for (const Career_Season_SO& season : Database::Instance->allCareerSeasons) {
        most = std::max(most, season.careerTracks.size());
    }
    return most;
}

/// The stars earned of all there are, under the screen's title.
Label& AddTotalStars(SceneObject& screen) {
    Plate& chip =
        AddChip(screen, "Total Stars", TopLeft({300, 84}, {48, 150}), CareerPicture("Star_Lit"), kWhite, "0/0");
    return TextOf(chip);
}

/// A lock that shakes, then grows and fades as it opens.
Clip Unlocking(SceneObject& lockIcon, SceneObject& lockPanel) {
    // The shake lasts 0.4 seconds, then growth and fading run together until 0.75, when the panel
    // is switched off. It ends with the icon at 1.6 times its size and the panel transparent,
    // which ShownLock puts right.
    return Clip()
        .Turn(lockIcon, {{0, 0}, {0.08f, 14}, {0.16f, -14}, {0.24f, 10}, {0.32f, -8}, {0.4f, 0}})
        .Scale(lockIcon, {{0.4f, 1}, {0.75f, 1.6f, Ease::OutCubic}})
        .Fade(lockPanel, {{0.4f, 1}, {0.75f, 0, Ease::InQuad}})
        .Active(lockPanel, {{0, true}, {0.75f, false}});
}

// Sets the lock's look at once, with single keys at time 0. It resets fade, scale and turn even
// for a hidden lock, so a lock shown again after Unlocking is not left large or transparent.
Clip ShownLock(SceneObject& lockIcon, SceneObject& lockPanel, bool shown) {
    return Clip()
        .Active(lockPanel, {{0, shown}})
        .Fade(lockPanel, {{0, 1}})
        .Scale(lockIcon, {{0, 1}})
        .Turn(lockIcon, {{0, 0}});
}

// The season list

struct SeasonTileParts {
    // Borrowed pointers to objects of one tile, which the scene owns. All six must be set before
    // AddSeasonAnimator, which dereferences them without a test.
    SceneObject *lockPanel, *lockIcon, *completeStar, *check, *needed, *progress;
};

/// The tile's states: "Idle" until a trigger of its lock, then "Locked" or "Open", and "Complete" from "Open".
void AddSeasonAnimator(SeasonButtonManager& tile, const SeasonTileParts& parts) {
    auto& animator = tile.object.Add<Animator>(AnimationClock::Real);
    // Puts the star and the check in their final place without movement. The star's scale is reset
    // as well, because "Star Pop" changes it.
    const auto completion = [&](bool complete) {
        return Clip()
            .Active(*parts.completeStar, {{0, complete}})
            .Scale(*parts.completeStar, {{0, 1}})
            .Active(*parts.check, {{0, complete}});
    };
    // The stars that opened the season give way to those earned in it.
    const Clip starsChange =
        Clip().Fade(*parts.needed, {{0, 1}, {0.2f, 0}}).Fade(*parts.progress, {{0, 0}, {0.45f, 0}, {0.8f, 1}});
    // Both counts fully visible, for the states in which nothing moves. The needed stars are
    // inside the lock panel, so they still disappear with it.
    const Clip starsShown = Clip().Fade(*parts.needed, {{0, 1}}).Fade(*parts.progress, {{0, 1}});
    animator.State("Idle");
    animator
        .Triggered("LockStatus_Locked",
                   ShownLock(*parts.lockIcon, *parts.lockPanel, true).With(completion(false)).With(starsShown))
        .Then("Locked");
    // The needed stars fade within 0.2 seconds; those earned stay invisible until 0.45 and are
    // full at 0.8, just after the lock panel goes at 0.75. The two counts share one place, so they
    // must not be seen together.
    animator
        .Triggered("LockStatus_UnlockedNow",
                   Unlocking(*parts.lockIcon, *parts.lockPanel).With(completion(false)).With(starsChange))
        .Then("Open");
    // Leaves the star counts alone: "Open", which follows at once, sets them.
    animator
        .Triggered("LockStatus_AlreadyUnlocked",
                   ShownLock(*parts.lockIcon, *parts.lockPanel, false).With(completion(false)))
        .Then("Open");
    animator.State("Locked", ShownLock(*parts.lockIcon, *parts.lockPanel, true).With(completion(false)));
    // The clip does not touch the completion star, which the clips leading here have hidden. From
    // here the season either celebrates its completion or goes straight to the finished look.
    animator.State("Open", ShownLock(*parts.lockIcon, *parts.lockPanel, false).With(starsShown))
        .On("SeasonComplete_Star_Pop", "Star Pop")
        .On("SeasonComplete_AlreadyComplete", "Complete");
    // The star spins in, overshoots to 1.35 at 0.45 seconds and settles at 0.7, when the check
    // appears. The season's reward is given by the call at 0.9, so it depends on this clip playing
    // that far; shortening the clip or skipping the state would drop the reward. The trigger for a
    // season already complete bypasses this state and so does not give the reward again.
    animator
        .State("Star Pop", ShownLock(*parts.lockIcon, *parts.lockPanel, false)
                               .Active(*parts.completeStar, {{0, true}})
                               .Scale(*parts.completeStar, {{0, 0}, {0.45f, 1.35f, Ease::OutCubic}, {0.7f, 1}})
                               .Turn(*parts.completeStar, {{0, -90}, {0.45f, 0, Ease::OutCubic}})
                               .Active(*parts.check, {{0, false}, {0.7f, true}})
                               .At(0.9f, tile, &SeasonButtonManager::GiveSeasonCompleteReward))
        .Then("Complete");
    animator.State("Complete", ShownLock(*parts.lockIcon, *parts.lockPanel, false).With(completion(true)));
    tile.animator = animator;
}

// The number counts from 0, as in the database's list, while the object's name and the cup show it
// from 1.
void AddSeasonTile(SceneObject& content, int number) {
    SceneObject& tile =
        AddPanel(content, "Season " + std::to_string(number + 1), Sized(kSeasonTileSize.x, 0), Look::Card);
    auto& season = tile.Add<SeasonButtonManager>();
    // Starts with null pointers, which are filled in as the layout creates each object.
    SeasonTileParts parts{};

    // The cup, with the season's number on it, and the star of a complete season.
    AddPicture(tile, "Glow", TopBand(240, {0, -20, 0}), GlowSprite(), Colors().gold.WithAlpha(0.3f));
    season.cupImage = AddIcon(tile, "Cup", Top({160, 160}, {0, 22}), "trophy", Colors().gold);
    season.seasonProgressCupText =
        AddLabel(tile, "Number", Top({90, 56}, {0, 48}), Type::Number, std::to_string(number + 1),
                 {.align = Align::Center, .color = Colors().darkText, .size = 46});
    season.seasonCompleteStarImage =
        AddPicture(tile, "Complete Star", TopRight({110, 110}, {70, 96}), CareerPicture("Star_Lit"));
    parts.completeStar = &season.seasonCompleteStarImage->object;
    // Hidden from the start, since the animator stays in "Idle" and sets nothing until its first
    // trigger.
    parts.completeStar->SetActive(false);

    season.seasonNameText =
        AddLabel(tile, "Name", TopBand(56, {24, 190, 24}), Type::Heading, {}, {.align = Align::Center, .size = 42});
    season.seasonInfoText = AddLabel(tile, "Info", TopBand(76, {30, 248, 30}), Type::Body, {},
                                     {.align = Align::Center, .color = Colors().mutedText, .size = 28});

    // The stars earned, or, while the season is shut, those that open it.
    season.progressPanel = AddPanel(tile, "Progress Panel", BottomBand(72, {70, 0, 70, 196}), Look::Glass);
    season.starImage = AddPicture(*season.progressPanel, "Star", Left({56, 56}, {26, 0}), CareerPicture("Star_Lit"));
    season.seasonProgressStarText = AddLabel(*season.progressPanel, "Stars", Fill({90, 0, 30, 0}), Type::Number, {},
                                             {.align = Align::Center, .size = 44});

    season.lockPanel = AddBox(tile, "Lock Panel");
    AddPlate(*season.lockPanel, "Shade", TopBand(184, {12, 12, 12}), Look::Panel);
    parts.lockIcon = &AddIcon(*season.lockPanel, "Lock", Top({130, 130}, {0, 36}), "lock", Colors().mutedText).object;
    // Has the same placement as "Progress Panel", so the stars that open the season stand exactly
    // where the earned ones appear later.
    SceneObject& needed = AddPanel(*season.lockPanel, "Needed", BottomBand(72, {70, 0, 70, 196}), Look::Well);
    parts.needed = &needed;
    parts.progress = season.progressPanel.Get();
    AddIcon(needed, "Lock", Left({44, 44}, {26, 0}), "lock", Colors().mutedText);
    AddPicture(needed, "Star", Right({52, 52}, {26, 0}), CareerPicture("Star_Dim"));
    season.lockStarText =
        AddLabel(needed, "Stars", Fill({80, 0, 90, 0}), Type::Number, {}, {.align = Align::Center, .size = 44});
    parts.lockPanel = season.lockPanel.Get();

    // What completing the season pays.
    SceneObject& prize = AddPanel(tile, "Prize Panel", BottomBand(168, {14, 0, 14, 14}), Look::Well);
    season.priceHeaderText = Localizing(
        AddLabel(prize, "Header", TopBand(34, {20, 12, 20}), Type::Caption, {}, {.color = Colors().gold}), "PRIZE");
    season.prizeIcon = AddPicture(prize, "Icon", Left({104, 104}, {18, -14}), nullptr);
    season.priceNameText = AddLabel(prize, "Text", Fill({136, 52, 70, 14}), Type::Button, {}, {.size = 32});
    season.checkIcon = AddIcon(prize, "Check", Right({56, 56}, {18, -14}), "check-circle", Colors().success);
    parts.check = &season.checkIcon->object;
    parts.check->SetActive(false);

    // The button is on the tile itself, so the whole card opens the track list.
    season.button = tile.Add<Button>();
    season.button->onClick.Bind(&season, &SeasonButtonManager::OpenTrackListPanel);
    // Comes last, once every pointer in parts is set.
    AddSeasonAnimator(season, parts);
}

void AddSeasonList(Menu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Seasons Panel", "CAREER");
    auto& backKey = screen.Add<BackButton_CareerSeasons>();
    backKey.stateMachine_MainMenu = menu;
    const ScrollList scroll = AddScrollRow(screen, "Scroll View", TileBand(), {.gap = 28});
    auto& manager = scroll.view.object.Add<CareerSeasonsListManager>();
    manager.totalStarText = AddTotalStars(screen);
    manager.scrollRect = scroll.view;
    for (std::size_t i = 0; i < Database::Instance->allCareerSeasons.size(); ++i) {
        AddSeasonTile(scroll.content, int(i));
        // Looks the new tile up by position, so the list's content may hold nothing but season
        // tiles. Entry i of buttons is then season i of the database.
        manager.buttons.emplace_back(scroll.content.Child(int(i)).Get<SeasonButtonManager>());
    }
    AddBackButton(screen, backKey);
    // The menu finds the screen by this state, so the screen has to be registered here to be
    // opened by it.
    menu.statePanelsDict[MainMenuStates::SelectSeason] = I_Panel(screen);
    Animate(screen, SlideIn(scroll.view.object, Edge::Right));
}

// A season's tracks

struct TrackTileParts {
    // As for the seasons, borrowed pointers that must be set before the animator is built. The
    // stars are kept in the order in which they light up.
    SceneObject *lockPanel, *lockIcon, *completeFrame;
    std::vector<SceneObject*> stars;
};

/// The tile's states: "Idle" until a trigger of its lock, then "Locked" or "Open", and "Complete" from "Open".
void AddTrackAnimator(SeasonTrackButton& tile, const TrackTileParts& parts) {
    auto& animator = tile.object.Add<Animator>(AnimationClock::Real);
    const auto completion = [&](bool complete) {
        // The fade is set to 1 as well, since "Completing" starts the light from transparent.
        return Clip().Active(*parts.completeFrame, {{0, complete}}).Fade(*parts.completeFrame, {{0, 1}});
    };
    Clip starsPop = Clip().Active(*parts.completeFrame, {{0, true}}).Fade(*parts.completeFrame, {{0, 0}, {0.6f, 1}});
    // The stars pop one after another, each 0.15 seconds behind the last: the first from 0 to 0.4,
    // the second from 0.15 to 0.55, the third from 0.3 to 0.7. They overlap, so the row reads as
    // one wave.
    for (std::size_t i = 0; i < parts.stars.size(); ++i) {
        const float start = 0.15f * float(i);
        starsPop.Scale(*parts.stars[i], {{start, 1}, {start + 0.2f, 1.5f, Ease::OutCubic}, {start + 0.4f, 1}});
    }
    animator.State("Idle");
    animator.Triggered("LockStatus_Locked", ShownLock(*parts.lockIcon, *parts.lockPanel, true).With(completion(false)))
        .Then("Locked");
    animator.Triggered("LockStatus_Unlock", Unlocking(*parts.lockIcon, *parts.lockPanel).With(completion(false)))
        .Then("Open");
    animator
        .Triggered("LockStatus_AlreadyUnlocked",
                   ShownLock(*parts.lockIcon, *parts.lockPanel, false).With(completion(false)))
        .Then("Open");
    // A track that is not complete leads back to the same state. The clip only sets fixed values,
    // so playing it again changes nothing on screen.
    animator.State("Locked", ShownLock(*parts.lockIcon, *parts.lockPanel, true).With(completion(false)))
        .On("AllChallanges_NotComplete", "Locked");
    // Three answers about the challenges are possible here: stay open, celebrate once through
    // "Completing", or show the finished look directly. The clip leaves the light behind the stars
    // as it was, hidden by the trigger's clip.
    animator.State("Open", ShownLock(*parts.lockIcon, *parts.lockPanel, false))
        .On("AllChallanges_NotComplete", "Open")
        .On("AllChallangesComplete_Now", "Completing")
        .On("AllChallangesComplete_Already", "Complete");
    // Unlike a season's "Star Pop", this clip makes no call and gives no reward; it is only for
    // show, so its timing can change freely.
    animator.State("Completing", ShownLock(*parts.lockIcon, *parts.lockPanel, false).With(starsPop)).Then("Complete");
    animator.State("Complete", ShownLock(*parts.lockIcon, *parts.lockPanel, false).With(completion(true)));
    tile._animator = animator;
}

void AddSeasonTrackTile(SceneObject& content, int number) {
    SceneObject& tile =
        AddPanel(content, "Track " + std::to_string(number + 1), Sized(kSeasonTrackTileSize.x, 0), Look::Card);
    auto& button = tile.Add<SeasonTrackButton>();
    // Level ids count from 1 within the list, so the tile at position 0 has the id 1.
    button.levelId = number + 1;
    TrackTileParts parts{};
    const GameConstants& constants = *GameConstants::Instance;
    // The button keeps both star pictures, so that it can light or dim each star without looking
    // them up again.
    button.litStarSprite = constants.GetStarSprite(true);
    button.dimStarSprite = constants.GetStarSprite(false);

    // A light behind the stars of a track whose every challenge is done.
    parts.completeFrame = &AddBox(tile, "Complete");
    AddPicture(*parts.completeFrame, "Glow", Bottom({380, 150}, {0, -30}), GlowSprite(),
               Colors().gold.WithAlpha(0.55f));
    parts.completeFrame->SetActive(false);

    button.mapRectImage = AddPicture(tile, "Map", TopBand(300, {12, 12, 12}), nullptr);
    // The map is stretched to fill its band, whatever the picture's proportions. The sketch above
    // it keeps its own.
    button.mapRectImage->preserveAspect = false;
    button.krokiImage = AddPicture(tile, "Sketch", Top({240, 240}, {0, 42}), nullptr);
    button.raceTypeImage = AddPicture(tile, "Race Type Icon", TopLeft({88, 88}, {22, 22}), nullptr);
    // The letter of the class that the track asks for, on the class's colour.
    Plate& carClass = AddPlate(tile, "Class", TopRight({96, 76}, {22, 24}), Look::Flat, Colors().accent);
    button.carClassNameText = AddLabel(carClass.object, "Text", Fill(), Type::Title, {},
                                       {.align = Align::Center, .color = Colors().darkText, .size = 56});

    // The race type on its colours, under the map.
    button.gradientImage = AddPicture(tile, "Gradient", TopBand(56, {12, 312, 12}), nullptr);
    button.gradientImage->preserveAspect = false;
    button.raceTypeNameText =
        AddLabel(tile, "Race Type", TopBand(56, {26, 312, 26}), Type::Heading, {}, {.size = 32, .hasShadow = true});
    button.trackNameNameText = AddLabel(tile, "Name", TopBand(84, {24, 374, 24}), Type::Heading, {}, {.size = 32});
    // Names may take a second line: the band is 84 high for text of size 32.
    button.trackNameNameText->style.wraps = true;

    SceneObject& prize = AddBox(tile, "Prize", BottomBand(60, {24, 0, 24, 92}));
    button.prizeIcon = AddPicture(prize, "Icon", Left({60, 60}), nullptr);
    button.priceNameText = AddLabel(prize, "Text", Fill({72, 0, 0, 0}), Type::Button, {}, {.size = 28});

    // The width is worked out for three stars of 64 with two gaps of 12, which is 216. The loop
    // below follows kChallangesPerTrack, so a change to that constant needs a change here too.
    SceneObject& stars = AddRow(tile, "Stars", Bottom({3 * 64 + 2 * 12, 64}, {0, 18}), {.gap = 12});
    for (int i = 0; i < kChallangesPerTrack; ++i) {
        Image& star = AddPicture(stars, "Star " + std::to_string(i + 1), Sized(64, 0), button.dimStarSprite);
        // Each star goes to the button, which sets its picture, and to the animator's parts, which
        // make it pop. Both lists keep the same order.
        button.stars.emplace_back(star);
        parts.stars.push_back(&star.object);
    }

    button.lockPanel = AddBox(tile, "Lock Panel");
    AddPlate(*button.lockPanel, "Shade", Fill(12, 12), Look::Panel, kWhite.WithAlpha(0.8f));
    parts.lockIcon = &AddIcon(*button.lockPanel, "Lock", Top({130, 130}, {0, 150}), "lock", Colors().mutedText).object;
    // Stands at the same height as the row of stars and is wider, 260 against 216, so it covers
    // the stars while the track is locked.
    SceneObject& needed = AddPanel(*button.lockPanel, "Needed", Bottom({260, 64}, {0, 18}), Look::Glass);
    AddPicture(needed, "Star", Left({52, 52}, {22, 0}), CareerPicture("Star_Dim"));
    button.neededStarsText =
        AddLabel(needed, "Stars", Fill({84, 0, 28, 0}), Type::Number, {}, {.align = Align::Center, .size = 42});
    parts.lockPanel = button.lockPanel.Get();

    button.button = tile.Add<Button>();
    button.button->onClick.Bind(&button, &SeasonTrackButton::OpenTrackPanel);
    // Last again, because the clips are made from the finished parts.
    AddTrackAnimator(button, parts);
}

void AddSeasonTrackList(Menu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Season Tracks Panel", "CAREER");
    auto& backKey = screen.Add<BackButton_CareerTrackList>();
    backKey.stateMachine_MainMenu = menu;
    const ScrollList scroll = AddScrollRow(screen, "Scroll View", TileBand(), {.gap = 24});
    auto& manager = scroll.view.object.Add<SeasonTrackListManager>();
    manager.scrollRect = scroll.view;

    SceneObject& header = AddBox(screen, "Season", TopLeft({1400, 110}, {48, 146}));
    Plate& seasonStars = AddChip(header, "Season Stars", Left({250, 84}), CareerPicture("Star_Lit"), kWhite, "0/0");
    manager.seasonStarText = TextOf(seasonStars);
    manager.seasonNameText = AddLabel(header, "Name", TopBand(56, {280, 0, 0}), Type::Heading);
    manager.seasonInfoText =
        AddLabel(header, "Info", BottomBand(44, {280, 0, 0, 4}), Type::Body, {}, {.color = Colors().mutedText});
    Plate& total =
        AddChip(screen, "Total Stars", BottomRight({300, 84}, {48, 46}), CareerPicture("Star_Lit"), kWhite, "0/0");
    manager.totalStarText = TextOf(total);

    // The tiles are made once, enough for the longest season: with seasons of 5, 8 and 6 tracks
    // there are 8. A tile is tied to a position in the list and not to a certain track, so in a
    // shorter season some tiles have no track.
    for (std::size_t i = 0; i < MostTracksOfOneSeason(); ++i) {
        AddSeasonTrackTile(scroll.content, int(i));
        // Position i in the content must be tile i, so nothing else may be added to this list.
        manager.buttons.emplace_back(scroll.content.Child(int(i)).Get<SeasonTrackButton>());
    }
    AddBackButton(screen, backKey);
    menu.statePanelsDict[MainMenuStates::SelectSeasonTrack] = I_Panel(screen);
    Animate(screen, SlideIn(scroll.view.object, Edge::Right));
}

// The track detail's career form

void AddChallangeRow(SceneObject& list, int number, TrackPrizeListCareer& prizes) {
    SceneObject& row =
        AddPanel(list, "Challange " + std::to_string(number + 1), Sized(0, kChallangeRowHeight), Look::Card);
    auto& challange = row.Add<TrackPrizeCareer>();
    challange.starImage = AddPicture(row, "Star", Left({56, 56}, {16, 0}), nullptr);
    // The right inset of 190 keeps the text clear of the amount, which ends at 74 + 110 = 184 from
    // the right edge. The amount in turn clears the icon, which ends at 16 + 52 = 68.
    challange.challangeReqText = AddLabel(row, "Text", Fill({86, 4, 190, 4}), Type::Body, {}, {.size = 26});
    challange.rewardAmountText = AddLabel(row, "Amount", RightBand(110, {0, 0, 74, 0}), Type::Number, {},
                                          {.align = Align::Right, .color = Colors().gold, .size = 36});
    challange.rewardIcon = AddPicture(row, "Icon", Right({52, 52}, {16, 0}), nullptr);
    // Rows are added in the order of their numbers, so entry i of the list is challenge i of the
    // track.
    prizes.trackPrizesList.emplace_back(challange);
}

}  // namespace

void AddCareerScreens(StateMachine_MainMenu& menu) {
    AddSeasonTrackList(menu);  // before the seasons, whose tiles find it
    AddSeasonList(menu);
}

// Adds the career form to a track detail screen that already exists: the selector goes on the
// screen, the list of challenges into its prize panel, and the rewards component learns of the
// list. The caller gets the selector back, still disabled, and has to enable it when a career
// track is shown.
TrackSelectorCareer& AddCareerTrackDetail(SceneObject& screen, SceneObject& prizePanel, TrackRewardUI& rewards) {
    auto& selector = screen.Add<TrackSelectorCareer>();
    selector.SetEnabled(false);  // the quick-play controller is, until a career track is shown
    // The height is that of the rows with a gap of 8 between them and none after the last, so
    // three rows would take 3 * 88 - 8 = 256. The gap is written here twice more, as 8, and must
    // match the column's.
    SceneObject& list =
        AddColumn(prizePanel, "Challanges", Sized(0, kChallangesPerTrack * (kChallangeRowHeight + 8) - 8), {.gap = 8});
    list.SetSiblingIndex(1);  // below the header
    auto& prizes = list.Add<TrackPrizeListCareer>();
    for (int i = 0; i < kChallangesPerTrack; ++i) AddChallangeRow(list, i, prizes);
    rewards.trackPrizeListCareer = prizes;
    return selector;
}

void AddCareerButton(SceneObject& careerTile) {
    Plate& chip = AddChip(careerTile, "Stars", TopRight({240, 72}, {24, 24}), CareerPicture("Star_Lit"), kWhite, "0/0");
    // The component sits on the tile and is given only the chip's label, through which it can show
    // the count of stars.
    careerTile.Add<CareerButton>().starCountText = TextOf(chip);
}

}  // namespace polvera
