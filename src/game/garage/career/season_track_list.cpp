/*
 * Shows one season's tracks as tiles and opens those whose star requirement the player now meets.
 * The list's Init hides its tiles, then fills and shows as many as the season has tracks; a tile's
 * HandleStatus turns the track's status into lock, button, triggers and resting state, and may
 * move that status on. Init can run while the panel is still hidden, in which case the final
 * scroll is left to OnEnable. Pressing a tile passes its track to the selection panel and reports
 * the level to the distribution channel.
 */
#include "game/garage/career/season_track_list.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/career_seasons_list_manager.h"
#include "game/garage/career/track_selector_career.h"

namespace polvera {
namespace {

constexpr char kTrackAdvertCode[] = "123";
/// Of the distribution channel's level ids: a season's tracks follow on from the one before's.
constexpr int kLevelsASeason = 10;

// The states that a track tile's animations end in.
constexpr char kTrackLockedState[] = "Locked";
constexpr char kTrackOpenState[] = "Open";
constexpr char kTrackCompleteState[] = "Complete";

}  // namespace

// A tile

void SeasonTrackButton::OnEnable() {
    // Coming back, the animator starts over: it is put straight into the state that its animations ended in.
    if (!std::exchange(wasHidden, false) || !restingState || !_animator) return;
    // The resting state comes from the last HandleStatus, so a tile that returns without a new
    // Init shows its old outcome without replaying the animation.
    _animator->Play(restingState);
}

void SeasonTrackButton::OnDisable() {
    init = false;
    wasHidden = true;
}

void SeasonTrackButton::Init(int seasonIndex, int trackIndex) {
    if (!_animator) _animator = object.Find<Animator>();
    if (!button) button = object.Find<Button>();
    // Both indices must be in range, or at() throws. The steps below read track_SO and raceType,
    // so these are set first.
    track_SO =
        &Database::Instance->allCareerSeasons.at(std::size_t(seasonIndex)).careerTracks.at(std::size_t(trackIndex));
    raceType = track_SO->track.raceType;
    SetTrackInfo();
    SetPrizeInfo();
    SetStars();
    init = true;
    // The tile is shown before HandleStatus sets triggers, because the animator starts over when a
    // hidden tile comes back.
    object.SetActive(true);
    HandleStatus();
}

void SeasonTrackButton::SetTrackInfo() {
    const RaceTypeInfo& info = GameConstants::Instance->raceTypeDict.at(raceType);
    if (mapRectImage) mapRectImage->sprite = track_SO->MapImage_Square();
    if (krokiImage) krokiImage->sprite = track_SO->KrokiImage();
    if (raceTypeImage) raceTypeImage->sprite = info.icon;
    if (trackNameNameText) {
        trackNameNameText->text =
            Localized(EnumName(track_SO->track.worldName)) + " - " + Localized(EnumName(track_SO->track.trackName));
    }
    if (raceTypeNameText) raceTypeNameText->text = Localized(info.name);
    if (carClassNameText) {
        carClassNameText->text = std::string(EnumName(track_SO->CarClassNeeded()));
        // The letter stands on a plate of the class's colour.
        const auto& colors = GameConstants::Instance->carClassesAndColors;
        const auto color = colors.find(track_SO->CarClassNeeded());
        SceneObject* plate = carClassNameText->object.Parent();
        // The colour changes only if the label's parent carries an image and the class has an
        // entry in the table; otherwise the plate keeps its look.
        if (Image* image = plate ? plate->Find<Image>() : nullptr; image && color != colors.end()) {
            image->color = color->second;
        }
    }
    if (gradientImage) gradientImage->sprite = info.gradientMat;
}

void SeasonTrackButton::SetPrizeInfo() {
    const RewardInfo& prize = GameConstants::Instance->rewardTypeDict.at(track_SO->GetRewardType());
    if (priceNameText) priceNameText->text = Localized(prize.name);
    if (prizeIcon) prizeIcon->sprite = prize.bigImage;
}

void SeasonTrackButton::SetStars() {
    const int earned = track_SO->GetStarsEarnedOnThisTrack();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Stars light from the left by count, not by which challenge earned them: with 2 earned of
        // 3, the first two are lit and the third is dim.
        if (stars[i]) stars[i]->sprite = int(i) < earned ? litStarSprite : dimStarSprite;
    }
}

void SeasonTrackButton::HandleStatus() {
    const int total = GameProgress::Instance->TotalStarsEarned();
    const int needed = track_SO->GetStarsToUnlock();
    switch (track_SO->GetStatus()) {
        case LockStatus::Locked:
        // UnlockedAndNotSeen shares the Locked path, so the stars are compared again and the
        // opening is still shown to the player.
        case LockStatus::UnlockedAndNotSeen:
            if (neededStarsText) neededStarsText->text = StarsOf(total, needed);
            if (total < needed) {
                if (lockPanel) lockPanel->SetActive(true);
                Trigger("LockStatus_Locked");
                EnableButton(false);
                restingState = kTrackLockedState;
            } else {
                // The status changes before the save below, so the opening is stored and later
                // builds take the Unlocked case without the animation and sound.
                track_SO->SetStatus(LockStatus::Unlocked);
                if (lockPanel) lockPanel->SetActive(true);  // until the animation opens it
                Trigger("LockStatus_Unlock");
                AudioManager::Instance->FuturisticWhoosh();
                GameProgress::Instance->SaveAllCareerData();
                EnableButton(true);
                restingState = kTrackOpenState;
            }
            // Both outcomes above need this: a track that is locked or has just opened is not
            // complete.
            Trigger("AllChallanges_NotComplete");
            break;
        case LockStatus::Unlocked:
            if (lockPanel) lockPanel->SetActive(false);
            Trigger("LockStatus_AlreadyUnlocked");
            Trigger("AllChallanges_NotComplete");
            EnableButton(true);
            restingState = kTrackOpenState;
            break;
        case LockStatus::Claimed:
            if (lockPanel) lockPanel->SetActive(false);
            Trigger("LockStatus_AlreadyUnlocked");
            Trigger("AllChallangesComplete_Already");
            EnableButton(true);
            restingState = kTrackCompleteState;
            break;
        case LockStatus::ClaimedButNotSeen:
            // Moving on to Claimed makes the completion animation a single event: the next build
            // takes the Claimed case, with its "Already" trigger.
            track_SO->SetStatus(LockStatus::Claimed);
            if (lockPanel) lockPanel->SetActive(false);
            Trigger("LockStatus_AlreadyUnlocked");
            Trigger("AllChallangesComplete_Now");
            EnableButton(true);
            restingState = kTrackCompleteState;
            break;
        // These leave the lock panel, the button and the resting state as they were.
        case LockStatus::Purchased:
        case LockStatus::NotEnoughCurrency: break;
    }
}

void SeasonTrackButton::EnableButton(bool value) {
    if (!button) return;
    // In debug mode locked tracks can be opened too, since a false value is overridden.
    const bool interactable = TDebug::DebugModeOn() || value;
    if (button->interactable != interactable) button->interactable = interactable;
}

void SeasonTrackButton::Trigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void SeasonTrackButton::OpenTrackPanel() {
    auto& menu = object.Root().Get<StateMachine_MainMenu>();
    // The selector receives its track before the menu action below, and is looked up with inactive
    // objects included because its panel may still be hidden.
    menu.PanelOf(MainMenuStates::Track_Select)
        .GetPanelGameObject()
        .GetInChildren<TrackSelectorCareer>(Inactive::Include)
        .Init(*track_SO);
    menu.SeasonTracksButton_Action();
    AdvertCodeQueue::Instance->Push(kTrackAdvertCode);
    ChannelBridge& bridge = *ChannelBridge::Instance();
    // Ten ids are set aside for a season, and levelModeId holds the season index stored by the
    // season tile: a tile with levelId 3 in season index 2 gives 3 + 10 * 2 = 23.
    bridge.levelId = levelId + kLevelsASeason * bridge.levelModeId;
}

// The list

void SeasonTrackListManager::OnEnable() {
    // A list that was filled beforehand keeps its season. If it was filled while hidden, the
    // scroll that had to wait for layout starts now, and the exchange makes sure it starts once.
    if (alreadyInit) {
        if (std::exchange(isSliderPending, false))
            StartRoutine(SetSliderStartPositionAfterLayout(season_SO->seasonIndex));
        return;
    }
    // Reached without a season tile, as by the way back from the garage after the menu has been loaded again.
    const auto* track = dynamic_cast<const Track_Career_SO*>(GameManager::Instance->selectedTrack_SO);
    // Falls back on the season of the track chosen last, or on the first season when that track is
    // not a career one.
    Init(track ? track->seasonIndex : 0);
}

void SeasonTrackListManager::Init(int seasonIndex) {
    if (!scrollRect) scrollRect = object.Find<ScrollView>();
    if (buttons.empty() && scrollRect) {
        for (SeasonTrackButton* tile :
             scrollRect->content->object.FindAllInChildren<SeasonTrackButton>(Inactive::Include)) {
            buttons.emplace_back(*tile);
        }
    }
    season_SO = &Database::Instance->allCareerSeasons.at(std::size_t(seasonIndex));
    // Set before the object is activated below: OnEnable would otherwise see an unfilled list and
    // call Init again with a season of its own.
    alreadyInit = true;
    SetPanelInfo();
    SetTrackButtons();
    SetTotalStarInfo();
    object.SetActive(true);
    // A first placing from the positions known so far; the routine repeats it once the layout is
    // done.
    SetSliderStartPosition(seasonIndex);
    // Tiles that have just been shown have their places after this frame's layout.
    isSliderPending = !object.IsActive();
    // A hidden panel leaves the routine to OnEnable. The object can be inactive even after
    // SetActive(true), when a parent is still hidden.
    if (!isSliderPending) StartRoutine(SetSliderStartPositionAfterLayout(seasonIndex));
}

void SeasonTrackListManager::SetPanelInfo() {
    if (seasonNameText) seasonNameText->text = season_SO->SeasonName();
    if (seasonInfoText) seasonInfoText->text = season_SO->SeasonInfo();
}

void SeasonTrackListManager::SetTrackButtons() {
    // The tiles are reused between seasons, so all are hidden first: going from 10 tracks to 8
    // would otherwise leave two tiles of the earlier season on show.
    for (const Ref<SeasonTrackButton>& tile : buttons) tile->object.SetActive(false);
    const std::size_t tracks = season_SO->careerTracks.size();
    for (std::size_t i = 0; i < tracks && i < buttons.size(); ++i) buttons[i]->Init(season_SO->seasonIndex, int(i));
}

void SeasonTrackListManager::SetTotalStarInfo() {
    const GameProgress& progress = *GameProgress::Instance;
    if (totalStarText)
        totalStarText->text = StarsOf(progress.TotalStarsEarned(), progress.TotalMaximumAvailableStars());
    if (seasonStarText) {
        seasonStarText->text =
            StarsOf(season_SO->GetStarsEarnedOnThisSeason(), season_SO->GetTotalStarsMaxAvailableOnThisSeason());
    }
}

void SeasonTrackListManager::SetSliderStartPosition(int seasonIndex) {
    if (!scrollRect) return;
    std::vector<LockStatus> statuses;
    for (const auto& track : GameProgress::Instance->allCareer_Data.seasonList.at(std::size_t(seasonIndex)).trackList)
        statuses.push_back(track.status);
    // The status order must match the order of the tiles under the content, since the position
    // found in one is used as a child index in the other.
    ScrollToLastOpen(*scrollRect, statuses, lastPlayedButtonOffset);
}

Routine SeasonTrackListManager::SetSliderStartPositionAfterLayout(int seasonIndex) {
    co_yield EndOfFrame;
    SetSliderStartPosition(seasonIndex);
}

}  // namespace polvera
