#pragma once

#include "engine/scene/singleton.h"

namespace polvera {

/// Runs the online race between the two cars.
class RealtimeInRaceManager : public Singleton<RealtimeInRaceManager> {
public:
    /// The race camera watches the rival, after the local player has finished.
    bool IsRivalCam() const { return isRivalCam; }
    /// The rival's copy of its car has arrived here.
    void OpponentCarLoaded() { isOpponentCarLoaded = true; }
    bool IsOpponentCarLoaded() const { return isOpponentCarLoaded; }

private:
    void OnCreate() override { BecomeInstance(); }

    bool isRivalCam = false;
    bool isOpponentCarLoaded = false;
};

}  // namespace polvera
