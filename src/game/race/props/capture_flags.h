#pragma once

#include <map>

#include "engine/scene/component.h"

namespace polvera {

/// One flag of a capture-flag race.
class CaptureFlag : public Component {
public:
    /// s that capturing it adds.
    float timeDiff = 0;

    /// Captures the flag, and answers with the seconds it adds.
    float GetTimeDiff() { return timeDiff; }
};

/// The flags of a capture-flag race, on the container tagged "CaptureFlagContainer", and the time each adds.
class CaptureFlagTimeCalculator : public Component {
public:
    /// s from the spawn point to the first flag.
    float startTime = 0;
    std::map<Transform*, Ref<CaptureFlag>> captureFlagAndDistancesDict;

    void Init();
};

}  // namespace polvera
