#pragma once

#include "engine/ui/label.h"
#include "game/economy/daily_track/daily_track_timer.h"

// Two smaller pieces of the daily track, beside its button.
namespace polvera {

/// A marker that shows, where the way to quick play begins, that the daily track is open.
class DailyTrackMainMenuButton : public UnbiasedTimerGetter {
public:
    /// The countdown's key in the device store: the daily-track timer's.
    std::string countdownTimesSaveName = GameConstants::trackOfTheDaySaveName;
    Ref<SceneObject> availableImage;
    /// May be empty; when set, its key is the one read.
    Ref<DailyTrackTimer> dailyTrackTimer;

protected:
    /// Reads the stored end each time it shows. It leaves the badge alone.
    void OnEnable() override;
};

/// A caption and a shortcut from the track list to the daily track's detail.
class DailyTrackButton : public Component {
public:
    Ref<Label> dailyTrackText;

    void Init();
    /// Shows the detail of today's track in place of the track list.
    void OpenTrackPanel();
};

}  // namespace polvera
