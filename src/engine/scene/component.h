#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace polvera {

template <typename... Args>
class WidgetEvent;

class Collider;
class SceneObject;
struct Collision;
struct PointerEvent;

/// The calls for which it matters whether a component overrides them: the engine keeps lists of those that do, or
/// passes the call up the tree until it finds one.
enum class Hook { PhysicsStep, Frame, LateFrame, PointerDown, PointerUp, Click, BeginDrag, Drag, EndDrag, Scroll };

/// What a change of parent leaves as it was.
enum class Keep { WorldPose, LocalPose };

/// Behaviour attached to a scene object, made by SceneObject::Add. docs/architecture.md gives the order of the calls.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& object;
    Transform& transform;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsRunning() const { return runningSpan.has_value(); }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine to its first wait. It outlives the disabling of this component, and ends when the object is
    /// deactivated or destroyed. The object must be active.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Delayed calls count game time, and go on while the object is inactive.
    TaskHandle CallAfter(float seconds, std::function<void()> call);
    TaskHandle CallRepeating(float firstAfter, float interval, std::function<void()> call);
    void CancelCalls() { ++callEpoch; }

    /// Listens until this component is next disabled, so a subscription made in OnEnable needs nothing in OnDisable.
    /// Does nothing while the component is not running; Event::Add listens for its whole life.
    template <typename... Args, typename Owner, typename Method>
    void Listen(Event<Args...>& event, Method Owner::*method) {
        if (runningSpan) event.AddWhile(runningSpan->GetLifetime(), static_cast<Owner*>(this), method);
    }
    template <typename... Args, typename Callable>
    void Listen(Event<Args...>& event, Callable callable) {
        if (runningSpan) event.AddWhile(runningSpan->GetLifetime(), this, std::move(callable));
    }

    /// The same for a widget's event: a button press heard only while this component runs.
    template <typename... Args, typename Callable>
    void Listen(WidgetEvent<Args...>& event, Callable callable) {
        if (runningSpan) event.AddWhile(runningSpan->GetLifetime(), this, std::move(callable));
    }

    bool Overrides(Hook hook) const { return (hooks >> int(hook) & 1) != 0; }

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component running; always before the three calls below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run.
    virtual void OnDestroy() {}
    /// For the engine's own components: reaches them in any state, and must not change the tree.
    virtual void OnParentChanged(Keep) {}

    // These reach every component of an active object, disabled ones too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // These reach the running components of the nearest object, from the one touched upwards, that handles them.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    Component();

private:
    friend class SceneObject;
    friend class Stage;
    friend class UpdateList;

    enum class Phase : std::uint8_t { New, Creating, Created, Destroying };

    template <typename T>
    static constexpr std::uint16_t HooksOf();
    /// Makes whichever of OnCreate, OnEnable and OnDisable the flags now call for.
    void Reconcile();
    void BeginDestruction();
    Routine Calling(float firstAfter, std::optional<float> interval, std::function<void()> call);

    /// The object that the component under construction is for.
    static inline SceneObject* nextOwner = nullptr;

    std::optional<Tracked> runningSpan;
    std::array<int, 3> updateSlots{-1, -1, -1};  // places in the stage's lists, by Hook
    std::uint32_t routineEpoch = 0;
    std::uint32_t callEpoch = 0;
    std::uint16_t hooks = 0;
    Phase phase = Phase::New;
    bool isEnabled = true;
    bool hadFirstFrame = false;
};

template <typename T>
constexpr std::uint16_t Component::HooksOf() {
    using Tick = void (Component::*)();
    using Pointer = void (Component::*)(const PointerEvent&);
    // A method that T only inherits has the type of a member of Component. An override has another, or is private.
    // clang-format off
    const bool inherited[] = {
        requires { { &T::OnPhysicsStep } -> std::same_as<Tick>; },
        requires { { &T::OnFrame } -> std::same_as<Tick>; },
        requires { { &T::OnLateFrame } -> std::same_as<Tick>; },
        requires { { &T::OnPointerDown } -> std::same_as<Pointer>; },
        requires { { &T::OnPointerUp } -> std::same_as<Pointer>; },
        requires { { &T::OnClick } -> std::same_as<Pointer>; },
        requires { { &T::OnBeginDrag } -> std::same_as<Pointer>; },
        requires { { &T::OnDrag } -> std::same_as<Pointer>; },
        requires { { &T::OnEndDrag } -> std::same_as<Pointer>; },
        requires { { &T::OnScroll } -> std::same_as<Pointer>; },
    };
// clang-format on
std::uint16_t bits = 0;
for (std::size_t hook = 0; hook < std::size(inherited); ++hook) bits |= !inherited[hook] << hook;
return bits;
}

}  // namespace polvera
