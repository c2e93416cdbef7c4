/*
 * Builds the career's row of season tiles and moves seasons on as the player's stars allow. The
 * list gathers its tiles, hands them seasons by position, and a tile then takes an open or a
 * locked path by its season's status. Building is more than drawing: it can unlock a season, or
 * claim it and pay its prize. Both paths leave a resting state, from which the animator resumes
 * after the tile was hidden. Pressing a tile fills the track list for its season before the menu
 * moves there, and scrolling waits until the first frame's layout is done.
 */
#include "game/garage/career/career_seasons_list_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localize.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"
#include "game/garage/career/season_track_list.h"

namespace polvera {
namespace {

/// Where the last open season stands from the content's origin when the list opens.
constexpr float kLastOpenSeasonX = 550;

// The states that a season tile's animations end in.
constexpr char kLockedState[] = "Locked";
constexpr char kOpenState[] = "Open";
constexpr char kCompleteState[] = "Complete";

}  // namespace

std::string StarsOf(int earned, int available) {
    return std::to_string(earned) + "/" + std::to_string(available);
}

void CareerButton::OnFirstFrame() {
    const GameProgress& progress = *GameProgress::Instance;
    starCountText->text = StarsOf(progress.TotalStarsEarned(), progress.TotalMaximumAvailableStars());
}

// A tile

void SeasonButtonManager::OnCreate() {
    // The menu comes first because the track list is looked up through its panel. Init uses
    // neither reference and fetches the button itself, so it does not depend on OnCreate having
    // run.
    if (!stateMachine_MainMenu) stateMachine_MainMenu = object.Root().Get<StateMachine_MainMenu>();
    if (!seasonTrackListmanager) {
        seasonTrackListmanager = stateMachine_MainMenu->PanelOf(MainMenuStates::SelectSeasonTrack)
                                     .GetPanelGameObject()
                                     .GetInChildren<SeasonTrackListManager>(Inactive::Include);
    }
}

void SeasonButtonManager::OnEnable() {
    // Coming back, the animator starts over: it is put straight into the state that its animations ended in.
    if (!std::exchange(wasHidden, false) || restingState.empty() || !animator) return;
    // Setting the triggers again would replay the unlocking or completion; Play goes to the end
    // state directly.
    animator->Play(restingState);
}

int SeasonButtonManager::SeasonIndex() const {
    return season_SO ? season_SO->seasonIndex : 0;
}

void SeasonButtonManager::Init(int seasonIndex) {
    if (!button) button = object.Find<Button>();
    // The index must lie within the season list, or at() throws; SetSeasonButtons keeps to that
    // range.
    season_SO = &Database::Instance->allCareerSeasons.at(std::size_t(seasonIndex));
    const int total = GameProgress::Instance->TotalStarsEarned();
    const int earned = season_SO->GetStarsEarnedOnThisSeason();
    const int needed = season_SO->GetStarsToUnlockThisSeason();
    const int available = season_SO->GetTotalStarsMaxAvailableOnThisSeason();

    const Reward& prize = season_SO->seasonCompleteReward;
    const RewardInfo& prizeInfo = GameConstants::Instance->rewardTypeDict.at(prize.rewardType);
    if (priceNameText) priceNameText->text = Strings::Score(prize.amount) + " " + Localized(prizeInfo.name);
    if (prizeIcon) prizeIcon->sprite = prizeInfo.bigImage;

    // A season that InitLockedSeason unlocks in this call is still drawn by that path;
    // InitOpenSeason takes over when the tile is next built.
    if (season_SO->GetStatus() != LockStatus::Locked) {
        InitOpenSeason(earned, available);
    } else {
        InitLockedSeason(total, needed, available);
    }
    if (seasonNameText) seasonNameText->text = season_SO->SeasonName();
    if (seasonInfoText) seasonInfoText->text = season_SO->SeasonInfo();
}

void SeasonButtonManager::InitOpenSeason(int earned, int available) {
    if (progressPanel) progressPanel->SetActive(true);
    if (lockPanel) lockPanel->SetActive(false);
    if (seasonProgressStarText) seasonProgressStarText->text = StarsOf(earned, available);
    // The first track opens with its season, whatever its own star requirement, so that an open
    // season has something to race. Later tracks are left to the track list's tiles.
    if (!season_SO->careerTracks.empty() && season_SO->careerTracks.front().GetStatus() == LockStatus::Locked) {
        season_SO->careerTracks.front().SetStatus(LockStatus::Unlocked);
    }
    EnableButton(true);
    restingState = kOpenState;
    // With 30 of 30 stars an Unlocked season is claimed here; with 29 it stays open. Once it is
    // Claimed, the next build takes the other branch and pays nothing.
    if (season_SO->GetStatus() == LockStatus::Unlocked && earned >= available) {
        ClaimSeason();
        Trigger("SeasonComplete_Star_Pop");
        SeasonCompleteUI();
        dontSkipSeason = true;
    } else if (season_SO->GetStatus() == LockStatus::Claimed) {
        SeasonCompleteUI();
        Trigger("SeasonComplete_AlreadyComplete");
        restingState = kCompleteState;
    }
    Trigger("LockStatus_AlreadyUnlocked");
}

void SeasonButtonManager::InitLockedSeason(int total, int needed, int available) {
    if (lockPanel) lockPanel->SetActive(true);
    if (progressPanel) progressPanel->SetActive(false);
    if (lockStarText) lockStarText->text = StarsOf(total, needed);
    EnableButton(false);
    // With 12 stars of 20 needed the tile shows 12/20 and stays shut; at 20 it opens within this
    // same call.
    if (total < needed) {
        Trigger("LockStatus_Locked");
        restingState = kLockedState;
        return;
    }
    season_SO->SetStatus(LockStatus::Unlocked);
    Trigger("LockStatus_UnlockedNow");
    AudioManager::Instance->FuturisticWhoosh();
    dontSkipSeason = true;
    if (progressPanel) progressPanel->SetActive(true);
    // A locked season counts no stars, so it has none yet.
    if (seasonProgressStarText) seasonProgressStarText->text = StarsOf(0, available);
    EnableButton(true);
    restingState = kOpenState;
}

// Status and prize both change before the save, so that one save holds them together. The prize's
// animation waits behind isRewardToShow until GiveSeasonCompleteReward is called.
void SeasonButtonManager::ClaimSeason() {
    season_SO->SetStatus(LockStatus::Claimed);
    season_SO->PaySeasonCompleteReward();
    GameProgress::Instance->SaveAllDataAndCareerData();
    isRewardToShow = true;
    restingState = kCompleteState;
}

void SeasonButtonManager::GiveSeasonCompleteReward() {
    // The flag is cleared as it is read, so a repeated call does nothing. ClaimSeason has already
    // paid; this plays the animation.
    if (!std::exchange(isRewardToShow, false)) return;
    season_SO->seasonCompleteReward.DoAnimation();
}

void SeasonButtonManager::SeasonCompleteUI() {
    if (!priceHeaderText) return;
    // A label with a Localize component takes its text from a key, so the key is changed and the
    // text refreshed. A plain label is given the translated text itself.
    if (auto* localize = priceHeaderText->object.Find<Localize>()) {
        localize->targetKey = "SEASON_COMPLETE";
        localize->UpdateLocalizeText();
    } else {
        priceHeaderText->text = Localized("SEASON_COMPLETE");
    }
}

void SeasonButtonManager::EnableButton(bool value) {
    if (!button) return;
    // Debug mode keeps the button pressable even for a locked season, whatever the caller asks.
    const bool interactable = TDebug::DebugModeOn() || value;
    if (button->interactable != interactable) button->interactable = interactable;
}

void SeasonButtonManager::Trigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void SeasonButtonManager::OpenTrackListPanel() {
    // Filled before it is shown, which would otherwise fill it for the track chosen last.
    seasonTrackListmanager->Init(SeasonIndex());
    stateMachine_MainMenu->SeasonTrackSelect_Action();
    // SeasonTrackButton::OpenTrackPanel later works out the channel's level id from this season
    // index.
    ChannelBridge::Instance()->levelModeId = SeasonIndex();
}

// The list

void CareerSeasonsListManager::OnCreate() {
    if (!scrollRect) scrollRect = object.Find<ScrollView>();
    if (buttons.empty() && scrollRect) {
        for (SeasonButtonManager* tile : scrollRect->content->object.FindAllInChildren<SeasonButtonManager>()) {
            buttons.emplace_back(*tile);
        }
    }
    SetTotalStarInfo();
    SetSeasonButtons();
}

void CareerSeasonsListManager::SetTotalStarInfo() {
    const GameProgress& progress = *GameProgress::Instance;
    if (totalStarText)
        totalStarText->text = StarsOf(progress.TotalStarsEarned(), progress.TotalMaximumAvailableStars());
}

void CareerSeasonsListManager::SetSeasonButtons() {
    const std::size_t seasons = Database::Instance->allCareerSeasons.size();
    // The shorter list sets the limit: with 5 seasons and 4 tiles the last season gets no tile,
    // and surplus tiles stay untouched.
    for (std::size_t i = 0; i < seasons && i < buttons.size(); ++i) buttons[i]->Init(int(i));
}

Routine CareerSeasonsListManager::SetSliderStartPositionAfterLayout() {
    co_yield EndOfFrame;
    SetSliderStartPosition();
}

void CareerSeasonsListManager::SetSliderStartPosition() {
    if (!scrollRect) return;
    const auto& seasons = GameProgress::Instance->allCareer_Data.seasonList;
    std::vector<LockStatus> statuses;
    for (std::size_t i = 0; i < std::min(buttons.size(), seasons.size()); ++i) statuses.push_back(seasons[i].status);
    ScrollToLastOpen(*scrollRect, statuses, kLastOpenSeasonX);
}

void ScrollToLastOpen(ScrollView& view, const std::vector<LockStatus>& statuses, float offset) {
    const auto open = std::ranges::find_if(statuses | std::views::reverse,
                                           [](LockStatus status) { return status != LockStatus::Locked; });
    // The distance to rend() counts the entries from the front up to and including the one found,
    // so its index is one less. For Unlocked, Unlocked, Locked the distance is 2 and the index 1.
    // An empty list gives 0, like one that is all Locked.
    const int index = open == statuses.rend() ? 0 : int(statuses.rend() - open) - 1;
    RectTransform& content = *view.content;
    // An empty row, or more statuses than tiles, can name a child that does not exist; the scroll
    // position is then left alone.
    if (index >= content.object.ChildCount()) return;
    const float x = content.object.Child(index).transform.LocalPosition().x;
    // The content moves so that the tile lands on the offset: a tile at x 900 with offset 550 puts
    // the content at -350.
    content.SetAnchoredPosition({offset - x, content.AnchoredPosition().y});
}

}  // namespace polvera
