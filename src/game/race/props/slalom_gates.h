#pragma once

#include <map>

#include "engine/scene/component.h"

namespace polvera {

class Collider;

/// One slalom gate, to be passed on its right side.
class SlalomFlag : public Component {
public:
    /// s allowed from this gate to the next point.
    float timeDiff = 0;
    Ref<Collider> rightCollider;
    Ref<Collider> wrongCollider;

    /// `timeDiff` for the right collider, -1 for the wrong one, 0 for any other. A gate answers once.
    float GetTimeDiff(Collider& col);
};

/// The gates of a slalom race, on "Slalom Flags", and the time allowed from each to the next.
class SlalomGateTimesCalculator : public Component {
public:
    /// s from the spawn point to the first gate.
    float startTime = 0;
    std::map<Transform*, Ref<SlalomFlag>> slalomGateAndDistancesDict;

    void Init();
    void ResetAllSlalomFlags();
};

}  // namespace polvera
