/*
 * Locks and unlocks the daily-track button by a countdown and picks the track it leads to. Each
 * frame refreshes the run-out flag, and a change in it unlocks the button and stores the track's
 * index in GameManager. GoToDailyTrack later reads that stored index rather than working it out
 * again.
 */
#include "game/economy/daily_track/daily_track_timer.h"

#include "engine/ui/button.h"
#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/quick_play.h"
#include "platform/clocks.h"

namespace polvera {

void DailyTrackTimer::OnEnable() {
    UnbiasedTimer::OnEnable();
    if (CountdownTimerFormatted() == "END") EnableBadge(true);
}

void DailyTrackTimer::OnFirstFrame() {
    // Starts locked with no track chosen. If the countdown has already run out, OnFrame sees it
    // differ from isTimeUp, which starts false, and unlocks the button.
    EnableButton(false);
    GameManager::Instance->dailyTrackIndex = -1;
}

void DailyTrackTimer::OnFrame() {
    if (timerPanel && timerPanel->IsActiveSelf()) {
        counterText->text = CountdownTimerFormatted();
    } else {
        std::ignore = CountdownTimerFormatted();  // keeps the run-out flag fresh while the panel is hidden
    }
    if (isTimerZero == isTimeUp) return;
    isTimeUp = isTimerZero;
    if (timerPanel) timerPanel->SetActive(false);
    ActivateButtonButton();
}

void DailyTrackTimer::RestartTimer() {
    ResetTimer();
    isTimeUp = false;
    if (timerPanel) timerPanel->SetActive(true);
}

void DailyTrackTimer::EnableButton(bool value) {
    // Button, canvas group and hint are each optional; whichever is present follows the same
    // value.
    if (Button* button = object.Find<Button>()) button->interactable = value;
    if (CanvasGroup* group = object.Find<CanvasGroup>()) group->alpha = value ? 1 : kLockedAlpha;
    if (hint) hint->SetActive(value);
}

void DailyTrackTimer::ActivateButtonButton() {
    EnableButton(true);
    // Fixed at the moment of unlocking, so the track stays the same while the button is open, even
    // if the date changes.
    GameManager::Instance->dailyTrackIndex = GetDailyTrackIndex();
    EnableBadge(true);
}

int DailyTrackTimer::DailyTrackIndexOn(std::span<const Track_SO> tracks, int dayOfMonth) {
    // Collects track ids, not positions, so the chosen id has to be turned into an index at the
    // end.
    std::vector<int> classic;
    for (const Track_SO& track : tracks) {
        if (track.track.raceType == RaceType::CLASSIC) classic.push_back(track.Id());
    }
    // Also keeps the remainder below from dividing by zero.
    if (classic.empty()) return -1;
    // With 5 classic tracks on the 12th, (12 * 3 + 1) % 5 = 37 % 5 = 2, the third classic track.
    const int k = (dayOfMonth * 3 + 1) % int(classic.size());
    return GameProgress::GetTrackIndex(classic[std::size_t(k)]);
}

int DailyTrackTimer::GetDailyTrackIndex() {
    return DailyTrackIndexOn(Database::Instance->allTracks, Clocks::DeviceNow().Day());
}

void DailyTrackTimer::GoToDailyTrack() {
    auto& menu = object.Root().Get<StateMachine_MainMenu>();
    const auto& tracks = Database::Instance->allTracks;
    const int daily = GameManager::Instance->dailyTrackIndex;
    // The index is -1 before the first unlock or without a classic track; the list then opens
    // without being set to a track.
    if (daily >= 0 && daily < int(tracks.size())) {
        menu.PanelOf(MainMenuStates::TrackList)
            .GetPanelGameObject()
            .GetInChildren<TrackListManager>(Inactive::Include)
            .Init(tracks[std::size_t(daily)].track.raceType, tracks[std::size_t(daily)].Id());
    }
    menu.TrackListButton_Action();
    AdvertCodeQueue::Instance->Push(kChannelCode);
    ChannelBridge::Instance()->modeId = PlayMode::DailyTrack;
}

}  // namespace polvera
