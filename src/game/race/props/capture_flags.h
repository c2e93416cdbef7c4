#pragma once

#include <map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace polvera {

class NavigationMarker;
inline namespace Torvane {
class VehicleController;
}

/// The ordered flags of a capture-flag race, on their container.
class DrawCaptureFlag : public Component {
public:
    std::vector<Ref<Transform>> captureFlagList;
};

/// One flag of a capture-flag race. Only the next flag to reach is shown; capturing it shows the one after.
class CaptureFlag : public Component {
public:
    /// Chooses which of the two planes shows.
    bool isUP = false;
    Ref<SceneObject> uPPlane, forwardPlane;

    /// s that the flag adds when captured.
    float timeDiff() const { return _timeDiff; }
    void SetTimeDiff(float seconds) { _timeDiff = seconds; }
    bool IsLast() const { return isLast; }

    /// Captures the flag: shows the next one, or wins the race at the last. Answers with the seconds it adds.
    float GetTimeDiff();
    /// At the end of the capture's animation.
    void SetActiveFalseSelf() { object.SetActive(false); }

private:
    void OnCreate() override;
    /// The container's ordered flags, and whether this is the last of them.
    void TakeFlagList();
    int Index() const { return object.SiblingIndex(); }

    Ref<NavigationMarker> navigationMarker;
    float _timeDiff = 0;
    std::vector<Ref<Transform>> flagList;
    bool isLast = false;
};

/// Works out the start time and each flag's bonus, on the flag container tagged "CaptureFlagContainer". Later flags
/// give less time for the same distance.
class CaptureFlagTimeCalculator : public Component {
public:
    /// s per metre.
    float distanceToSeconds = 0.115f;

    float startTime() const { return _startTime; }
    void Init();
    /// The falling factor of the bonus of the flag at that place in the list.
    static double MultiplierOf(int index);
    const std::map<const Transform*, Ref<CaptureFlag>>& Flags() const { return captureFlagAndDistancesDict; }

private:
    float _startTime = 0;
    double multiplier = 1.2000000476837158;
    std::map<const Transform*, Ref<CaptureFlag>> captureFlagAndDistancesDict;
};

/// Turns the arrow on the car toward the flag to reach.
class CaptureFlagArrowController : public Component {
public:
    /// Shown only while there is a flag to reach, so that the arrow stays out of other races.
    Ref<SceneObject> arrow;

    Ref<Transform> ActiveCaptureFlag() const { return activeCaptureFlag; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void EventManager_OnCarLoaded(VehicleController& vehicle);
    void EventManager_OnCaptureFlagEntered(Transform& flag);

    Ref<Transform> activeCaptureFlag;
    Ref<SceneObject> captureFlagContainer;
};

}  // namespace polvera
