#pragma once

#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {

/// The home screen's daily-track button and the countdown that locks it: eight hours after a quick-play race on the
/// track of the day, the button opens again on the day's track. The button and its canvas group share the object.
class DailyTrackTimer : public UnbiasedTimer {
public:
    Ref<Label> counterText;
    /// Holds the countdown; hidden while the button is open.
    Ref<SceneObject> timerPanel;
    /// What the button says of the daily track while it is open, where the countdown stands while it is locked. May be
    /// empty.
    Ref<SceneObject> hint;
    /// The run-out state last acted on.
    bool isTimeUp = false;

    std::string CountdownTimesSaveName() const override { return GameConstants::trackOfTheDaySaveName; }
    int SecondsToAddToTimerOnReset() const override { return GameConstants::trackOfTheDayResetTime; }

    /// The button's action: the quick-play list of the day's race type, scrolled to the day's track.
    void GoToDailyTrack();
    /// Locks the button for another period. A quick-play race on the day's track calls it as it loads.
    void RestartTimer();
    /// Unlocks the button and names the day's track.
    void ActivateButtonButton();
    /// Inert and faded while locked.
    void EnableButton(bool value);

    /// Index in Database::allTracks of today's track, by the device's date; -1 without a classic track.
    static int GetDailyTrackIndex();
    /// Of the classic tracks in list order, number (3 × day + 1) mod their count; -1 when there are none.
    static int DailyTrackIndexOn(std::span<const Track_SO> tracks, int dayOfMonth);

    /// The channel's number for a visit to the daily track.
    static constexpr char kChannelCode[] = "120";
    static constexpr float kLockedAlpha = 0.6f;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace polvera
