/*
 * Takes a component through its life. Changes to its flags end in Reconcile, which compares
 * whether it should run with whether it does and makes the calls that close the gap. Destruction
 * uses the same path, so a running component is disabled before it is destroyed. Routines and
 * delayed calls are handed to the stage's scheduler, each kind with its own epoch, so that one can
 * be cancelled without the other.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace polvera {
namespace {

SceneObject& Claim(SceneObject*& owner) {
    if (!owner) throw std::logic_error("components are made by SceneObject::Add");
    // Emptied as it is read, so an owner serves one component and the next construction without
    // one throws.
    return *std::exchange(owner, nullptr);
}

}  // namespace

Component::Component() : object(Claim(nextOwner)), transform(object.transform) {}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Reconcile();
}

void Component::Reconcile() {
    if (phase == Phase::New && object.IsActive()) {
        phase = Phase::Creating;
        Stage::Guarded(*this, [this] { OnCreate(); });
        // OnCreate may have destroyed this component, and that phase must not be overwritten.
        // Changes to the enabled flag made during OnCreate take effect just below.
        if (phase == Phase::Creating) phase = Phase::Created;
    }
    const bool shouldRun = phase == Phase::Created && isEnabled && object.IsActive();
    if (shouldRun == IsRunning()) return;
    if (shouldRun) {
        // Begun before OnEnable so that Listen works inside it, and ended before OnDisable so that
        // those subscriptions are already over.
        runningSpan.emplace();
        Stage::Get().Enlist(*this);
        Stage::Guarded(*this, [this] { OnEnable(); });
    } else {
        runningSpan.reset();
        Stage::Get().Delist(*this);
        Stage::Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::Destroy() {
    Stage::Get().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (phase == Phase::Destroying) return;
    BeginDestruction();
    EndLifetime();
    Stage::Get().Bury(object.Detach(*this));
}

void Component::BeginDestruction() {
    // Set before Reconcile, which then finds that the component should not run. A second call
    // stops here, so OnDestroy is not repeated.
    const Phase before = std::exchange(phase, Phase::Destroying);
    if (before == Phase::Destroying) return;
    Reconcile();
    if (before != Phase::New) Stage::Guarded(*this, [this] { OnDestroy(); });
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (!GetLifetime().IsAlive()) return {};
    if (!object.IsActive()) {
        Log::Error("{}: {}: a routine cannot start on an inactive object", object.Path(), TypeName(typeid(*this)));
        return {};
    }
    return Stage::Get().scheduler.Start(*this, &routineEpoch, std::move(routine));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Stage::Get().scheduler.Start(*this, &callEpoch, Calling(seconds, std::nullopt, std::move(call)));
}

TaskHandle Component::CallRepeating(float firstAfter, float interval, std::function<void()> call) {
    return Stage::Get().scheduler.Start(*this, &callEpoch, Calling(firstAfter, interval, std::move(call)));
}

Routine Component::Calling(float firstAfter, std::optional<float> interval, std::function<void()> call) {
    // Each call is timed from the last one's due time, not from the frame it landed on, so the rhythm does not drift.
    for (double dueAt = Time::PreciseNow() + firstAfter;; dueAt += *interval) {
        // If a call due at 11 seconds lands at 11.02 and the interval is 0.5, the next wait is
        // 0.48.
        co_yield Seconds(float(dueAt - Time::PreciseNow()));
        Stage::Guarded(*this, call);
        // Leaves before the loop's step, which needs an interval.
        if (!interval) co_return;
    }
}

}  // namespace polvera
