/*
 * Registers the gates and flags found among a container's children, keyed by their transforms, and
 * answers passes through a gate. The Init methods set no times, so a gate returns whatever
 * timeDiff already holds. A gate's colliders carry its state: off once passed, on again after a
 * reset.
 */
#include "engine/physics/collider.h"
#include "game/race/props/capture_flags.h"
#include "game/race/props/slalom_gates.h"

namespace polvera {

float SlalomFlag::GetTimeDiff(Collider& col) {
    const bool isRight = &col == rightCollider.Get(), isWrong = &col == wrongCollider.Get();
    if (!isRight && !isWrong) return 0;
    // Both sides go off together, so that crossing the other side can't draw a second answer.
    for (const Ref<Collider>& each : {rightCollider, wrongCollider}) {
        if (each) each->object.SetActive(false);
    }
    return isRight ? timeDiff : -1;
}

void SlalomGateTimesCalculator::Init() {
    for (SceneObject* gate : object.Children()) {
        if (auto* flag = gate->Find<SlalomFlag>()) slalomGateAndDistancesDict[&gate->transform] = flag;
    }
}

void SlalomGateTimesCalculator::ResetAllSlalomFlags() {
    for (const auto& [gate, flag] : slalomGateAndDistancesDict) {
        if (!flag) continue;
        for (const Ref<Collider>& each : {flag->rightCollider, flag->wrongCollider}) {
            if (each) each->object.SetActive(true);
        }
    }
}

void CaptureFlagTimeCalculator::Init() {
    for (SceneObject* flag : object.Children()) {
        if (auto* capture = flag->Find<CaptureFlag>()) captureFlagAndDistancesDict[&flag->transform] = capture;
    }
}

}  // namespace polvera
