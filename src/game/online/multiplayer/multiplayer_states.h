#pragma once

#include "engine/scene/singleton.h"

namespace polvera {

enum class MultiplayerState {
    NA = 0,
    SearchingForRival = 1,
    RivalFound = 2,
    RaceStarted = 3,
    RaceOver = 4,
    RageQuit = 5,
    Disconnected = 6,
    AppClosed = 7,
    CancelSearchingForRival = 8,
};

/// Where the player is in the online flow, kept across scenes. Nothing reads it back yet. On its creation at start-up
/// it tells the real-time client which scenes and cars another client may ask for: the online tracks and the cars.
class MultiplayerStates : public Singleton<MultiplayerStates> {
public:
    MultiplayerState CurrentMultiplayerState() const { return currentMultiplayerState; }

    void ChangeMultiplayerState(MultiplayerState state) { currentMultiplayerState = state; }
    /// With the seconds spent searching, which are not kept.
    void ChangeMultiplayerState(MultiplayerState state, float /*seconds*/) { ChangeMultiplayerState(state); }

private:
    void OnCreate() override;

    MultiplayerState currentMultiplayerState = MultiplayerState::NA;
};

}  // namespace polvera
