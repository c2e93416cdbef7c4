/*
 * Runs the slalom gates and works out the time each one allows. Init measures from gate to gate
 * along the ordered list, and from the last gate to the finish. A pass then returns the allowance
 * or the penalty mark, recolours the gate and shuts its colliders until ResetFlags opens it again.
 */
#include "game/race/props/slalom_flags.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace polvera {

void SlalomFlag::OnCreate() {
    if (!renderer) return;
    // Dress colours the bar through renderer2, so before this has run it changes the flag alone.
    if (renderer->object.ChildCount() > 0) renderer2 = renderer->object.Child(0).Find<Renderer>();
    if (!renderer->materials.empty()) mats = renderer->materials[0];
    if (renderer2 && !renderer2->materials.empty()) mats2 = renderer2->materials[0];
}

void SlalomFlag::Dress(const MaterialPtr& flag, const MaterialPtr& bar) {
    // A material that isn't set leaves the present one in place.
    if (renderer && flag && !renderer->materials.empty()) renderer->materials[0] = mats = flag;
    if (renderer2 && bar && !renderer2->materials.empty()) renderer2->materials[0] = mats2 = bar;
}

void SlalomFlag::SetCollidersEnabled(bool enabled) {
    if (rightCollider) rightCollider->object.SetActive(enabled);
    if (wrongCollider) wrongCollider->object.SetActive(enabled);
}

void SlalomFlag::HideColliders() {
    SetCollidersEnabled(false);
}

bool SlalomFlag::IsOpen() const {
    // The right collider can speak for both, because the two are switched together.
    return rightCollider && rightCollider->object.IsActiveSelf();
}

float SlalomFlag::GetTimeDiff(const Collider& collider) {
    if (&collider == rightCollider.Get()) {
        Dress(whiteFlagMat, whiteBarMat);
        HideColliders();
        return _timeDiff;
    }
    if (&collider == wrongCollider.Get()) {
        Dress(redFlagMat, redBarMat);
        HideColliders();
        // A negative value marks the wrong side, which keeps it apart from 0, the answer for a
        // collider that isn't this gate's.
        return -1;
    }
    return 0;
}

void SlalomFlag::ResetFlags() {
    Dress(greenFlagMat, greenBarMat);
    SetCollidersEnabled(true);
}

namespace {

float Apart(const Transform& from, const Transform& to) {
    return Distance(from.Position(), to.Position());
}

/// The finish: the last of the checkpoints.
const Transform* LastCheckPoint() {
    SceneObject* checkPoints = FindObject("CheckPoints");
    if (!checkPoints) return nullptr;
    const Transform* last = nullptr;
    for (const SceneObject* point : checkPoints->Children())
        if (point->IsActiveSelf()) last = &point->transform;
    return last;
}

}  // namespace

void SlalomGateTimesCalculator::Init() {
    slalomGateAndDistancesDict.clear();
    const DrawSlalomGate* draw = object.Find<DrawSlalomGate>();
    if (!draw || draw->flagList.empty()) return;
    const std::vector<Ref<Transform>>& gates = draw->flagList;
    if (const SceneObject* creator = FindObject("Car Creator"))
        _startTime = Apart(creator->transform, *gates[0]) * distanceToSeconds;
    const Transform* finish = LastCheckPoint();
    for (std::size_t i = 0; i < gates.size(); ++i) {
        // The last gate is measured to the finish. At 0.2 s per metre, a gate 50 m from its next
        // point allows 10 s.
        const Transform* next = i + 1 < gates.size() ? gates[i + 1].Get() : finish;
        SlalomFlag* flag = gates[i]->object.Find<SlalomFlag>();
        // A list entry without a SlalomFlag gets no time, yet the gate before it is still measured
        // to it.
        if (!flag) continue;
        // Without an active checkpoint the last gate allows 0 s.
        flag->SetTimeDiff(next ? Apart(*gates[i], *next) * distanceToSeconds : 0);
        slalomGateAndDistancesDict.emplace(gates[i].Get(), *flag);
    }
}

void SlalomGateTimesCalculator::ResetAllSlalomFlags() {
    for (const auto& [gate, flag] : slalomGateAndDistancesDict)
        if (flag) flag->ResetFlags();
}

}  // namespace polvera
