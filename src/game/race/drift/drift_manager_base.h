#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// A drift scorer. The race enables one of the car's.
class DriftManager_Base : public Component {
public:
    bool IsRaceFinished() const { return isRaceFinished; }
    /// A drift is in progress, its grace window included.
    virtual bool IsDriftActive() const = 0;
    /// Settles the drift in progress, before the scores are read.
    virtual void OnGameOver() = 0;

protected:
    bool isRaceFinished = false;
};

}  // namespace polvera
