/*
 * Gives a capture-flag race its times and leads the car from flag to flag. The time calculator's
 * Init walks the ordered flag list and sets each flag's seconds from the distance to its
 * successor. Capturing a flag hands those seconds back and wakes the next flag in the list, or
 * ends the race as won at the last one. The arrow steps through the container's children instead
 * of that list, so the two orders must agree for it to point at the flag just woken.
 */
#include "game/race/props/capture_flags.h"

#include <cmath>

#include "game/foundation/event_manager.h"
#include "game/race/props/navigation_marker.h"

namespace polvera {

// Without a DrawCaptureFlag on the parent, the list taken earlier stays in use.
void CaptureFlag::TakeFlagList() {
    if (SceneObject* parent = object.Parent())
        if (const DrawCaptureFlag* draw = parent->Find<DrawCaptureFlag>()) flagList = draw->captureFlagList;
    const auto self = std::find_if(flagList.begin(), flagList.end(),
                                   [this](const Ref<Transform>& flag) { return flag.Get() == &transform; });
    // A flag that is missing from the list counts as last too, so capturing it ends the race.
    isLast = self == flagList.end() || self + 1 == flagList.end();
}

void CaptureFlag::OnCreate() {
    if (forwardPlane) forwardPlane->SetActive(isUP);
    if (uPPlane) uPPlane->SetActive(!isUP);
    TakeFlagList();
    const auto self = std::find_if(flagList.begin(), flagList.end(),
                                   [this](const Ref<Transform>& flag) { return flag.Get() == &transform; });
    // When isLast is false, the flag was found and has a successor, so self + 1 can be read here.
    if (!isLast && *(self + 1)) {
        // Square to the way on, so that the car sees the flag's face as it comes.
        transform.LookAt((*(self + 1))->Position());
        const Vec3 angles = transform.EulerAngles();
        // Pitch and roll are dropped, so the flag stands upright even when the next one is higher
        // or lower.
        transform.SetRotation(Euler(0, angles.y + 90, 0));
    }
    navigationMarker = object.FindInChildren<NavigationMarker>(Inactive::Include);
}

float CaptureFlag::GetTimeDiff() {
    // The list as it stands now, should flags have joined it since this one was made.
    TakeFlagList();
    if (Animator* animator = object.Find<Animator>()) animator->SetTrigger("CTF_FlagClaim");
    if (isLast) {
        EventManager::GameOver(true, RaceFinishDetail::NONE);
    } else {
        const auto self = std::find_if(flagList.begin(), flagList.end(),
                                       [this](const Ref<Transform>& flag) { return flag.Get() == &transform; });
        if (self != flagList.end() && self + 1 != flagList.end() && *(self + 1)) (*(self + 1))->object.SetActive(true);
        if (navigationMarker) navigationMarker->SetEnabled(false);
    }
    // Late flags earn little by the curve: the multiplier is about 0.22 at index 31 and below 0
    // from 37. The raised value is also stored.
    if (Index() > 30 && _timeDiff < 2) _timeDiff = 4;
    return _timeDiff;
}

// Falls as the race goes on: 1.2 at index 0, about 1.0 at 1 and 0.89 at 10.
double CaptureFlagTimeCalculator::MultiplierOf(int index) {
    if (index == 0) return double(1.2f);
    const float power = std::pow(float(index) / 66.55765f, 1.9f);
    return 4.09 / (1 + double(power)) - 3.090313;
}

void CaptureFlagTimeCalculator::Init() {
    captureFlagAndDistancesDict.clear();
    const DrawCaptureFlag* draw = object.Find<DrawCaptureFlag>();
    if (!draw || draw->captureFlagList.empty()) return;
    const std::vector<Ref<Transform>>& flags = draw->captureFlagList;
    if (const SceneObject* creator = FindObject("Car Creator")) {
        _startTime = Distance(creator->transform.Position(), flags[0]->Position()) * distanceToSeconds;
        // A short way in gets a flat 12 s: 9 s becomes 12, while 10.5 s stays as it is.
        if (_startTime < 10) _startTime = 12;
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        multiplier = MultiplierOf(int(i));
        // The last flag has no way on, so its distance and its time are 0.
        const float distance = i + 1 < flags.size() ? Distance(flags[i]->Position(), flags[i + 1]->Position()) : 0;
        CaptureFlag* flag = flags[i]->object.Find<CaptureFlag>();
        if (!flag) continue;
        flag->SetTimeDiff(float(multiplier * double(distance * distanceToSeconds)));
        captureFlagAndDistancesDict.emplace(flags[i].Get(), *flag);
    }
}

void CaptureFlagArrowController::OnEnable() {
    Listen(EventManager::OnCaptureFlagEntered, &CaptureFlagArrowController::EventManager_OnCaptureFlagEntered);
    Listen(EventManager::OnCarLoaded, &CaptureFlagArrowController::EventManager_OnCarLoaded);
}

void CaptureFlagArrowController::EventManager_OnCarLoaded(VehicleController&) {
    // One car is enough: later loads must not send the arrow back to the first flag.
    EventManager::OnCarLoaded.Remove(this, &CaptureFlagArrowController::EventManager_OnCarLoaded);
    SceneObject* container = FindWithTag("CaptureFlagContainer");
    if (!container) return;
    captureFlagContainer = *container;
    if (container->ChildCount() > 0) activeCaptureFlag = container->Child(0).transform;
}

void CaptureFlagArrowController::EventManager_OnCaptureFlagEntered(Transform& flag) {
    const SceneObject* parent = flag.object.Parent();
    const int next = flag.object.SiblingIndex() + 1;
    // After the last child the target stays put, and OnFrame hides the arrow once that flag is
    // inactive.
    if (parent && next < parent->ChildCount()) activeCaptureFlag = parent->Child(next).transform;
}

void CaptureFlagArrowController::OnFrame() {
    if (activeCaptureFlag) transform.LookAt(activeCaptureFlag->Position());
    const bool isShown = activeCaptureFlag && captureFlagContainer && captureFlagContainer->IsActive() &&
                         activeCaptureFlag->object.IsActive();
    if (arrow && arrow->IsActiveSelf() != isShown) arrow->SetActive(isShown);
}

}  // namespace polvera
