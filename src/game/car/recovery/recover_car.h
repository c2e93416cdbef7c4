#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The recover button of the race canvas, "Canvas 2D/Main Panel/Recover Car", which counts the crashes.
class RecoverCar : public Component {
public:
    /// Recover prompts shown in this race.
    int CrashCount() const { return crashCount; }

protected:
    int crashCount = 0;
};

}  // namespace polvera
