#pragma once

#include "game/garage/quick_play.h"

namespace polvera {

class Track_Career_SO;

/// The career's form of the track detail: the track's challenges with their prizes, and the way to the garage. It
/// shares the panel with the quick-play controller, and of the two only the one that was last given a track is enabled.
class TrackSelectorCareer : public TrackSelector {
public:
    const Track_Career_SO* track_Career_SO = nullptr;

    void Init(const Track_SO& track) override;
    /// Disables the quick-play controller and enables this one.
    void DeactivateOtherTrackSelectScript() override;
    void HandleScreen() override;
    /// With the quick-play controller enabled, these do what it does.
    void BuyOrSelect() override;
    void Back() override;

private:
    /// Takes what the scene has set on the quick-play controller, whose texts and pictures are the panel's.
    void TakeSharedFields();
    TrackSelector* QuickPlayController() const;
};

}  // namespace polvera
