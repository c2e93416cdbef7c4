#pragma once

#include <map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace polvera {

class Collider;

/// The ordered gates of a slalom, on "Slalom Flags".
class DrawSlalomGate : public Component {
public:
    std::vector<Ref<Transform>> flagList;
};

/// One slalom gate, to be passed on its right side: green while open, white once passed right, red once passed wrong.
class SlalomFlag : public Component {
public:
    /// The flag; its first child's renderer is the bar.
    Ref<Renderer> renderer;
    Ref<Collider> rightCollider;
    Ref<Collider> wrongCollider;
    MaterialPtr greenFlagMat, whiteFlagMat, redFlagMat;
    MaterialPtr greenBarMat, whiteBarMat, redBarMat;

    /// s from this gate to the next point.
    float timeDiff() const { return _timeDiff; }
    void SetTimeDiff(float seconds) { _timeDiff = seconds; }

    /// The gate's answer to a pass through one of its colliders: its allowance for the right side, -1 for the wrong
    /// one, 0 for any other. It answers once until it is reset.
    float GetTimeDiff(const Collider& collider);
    /// Open again.
    void ResetFlags();
    void HideColliders();
    /// Neither side has been passed since the gate opened.
    bool IsOpen() const;

private:
    void OnCreate() override;
    void Dress(const MaterialPtr& flag, const MaterialPtr& bar);
    void SetCollidersEnabled(bool enabled);

    float _timeDiff = 0;
    Ref<Renderer> renderer2;
    MaterialPtr mats, mats2;
};

/// Works out each gate's allowance from the distances along the layout, on the gate container "Slalom Flags".
class SlalomGateTimesCalculator : public Component {
public:
    /// s per metre: 5 m/s on average.
    float distanceToSeconds = 0.2f;

    /// s from the spawn point to the first gate.
    float startTime() const { return _startTime; }
    void Init();
    void ResetAllSlalomFlags();
    const std::map<const Transform*, Ref<SlalomFlag>>& Gates() const { return slalomGateAndDistancesDict; }

private:
    float _startTime = 0;
    std::map<const Transform*, Ref<SlalomFlag>> slalomGateAndDistancesDict;
};

}  // namespace polvera
