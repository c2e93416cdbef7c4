#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace polvera {

/// Real time goes on while the game is paused.
enum class AnimationClock { Game, Real };

/// A clip and the ways out of it, as a scene builder describes them. `next` names a state, which may be added later.
class AnimatorState {
public:
    AnimatorState(std::string name, Clip clip) : name(std::move(name)), clip(std::move(clip)) {}

    AnimatorState& Loop();
    AnimatorState& Speed(float factor);
    /// Leaves when the trigger is set, and consumes it.
    AnimatorState& On(std::string trigger, std::string next);
    /// These leave while a flag is set, or clear.
    AnimatorState& If(std::string flag, std::string next);
    AnimatorState& Unless(std::string flag, std::string next);
    /// Leaves at the clip's end.
    AnimatorState& Then(std::string next);

private:
    friend class Animator;

    enum class Cause { Trigger, FlagSet, FlagClear };
    struct Transition {
        Cause cause;
        std::string parameter;
        std::string next;
    };

    std::string name;
    Clip clip;
    float speed = 1;
    std::vector<Transition> transitions;
    std::string following;  // a loop follows itself
};

/// Plays one of its states at a time, between the frame's routines and OnLateFrame.
///
///     animator.State("Hidden", hidden).On("Come", "Coming");
///     animator.State("Coming", slideIn).Then("Pulsing");
///     animator.State("Pulsing", pulse).Loop();
///     animator.Triggered("Go", slideOut).Then("Hidden");
///
/// It begins in the first state. Disabling it holds it where it is; deactivating its object takes it back to the
/// beginning and drops the waiting triggers. A state that has played to its end writes nothing more.
class Animator : public Component {
public:
    explicit Animator(AnimationClock clock = AnimationClock::Game) : clock(clock) {}

    AnimationClock clock;
    float speed = 1;

    AnimatorState& State(std::string name, Clip clip = {});
    /// A state that the trigger of its name starts, from any state. It never comes first: an empty "Idle" does then.
    AnimatorState& Triggered(const std::string& name, Clip clip);
    /// For transitions out of every state. They go before the state's own.
    AnimatorState& AnyState() { return anyState; }

    /// Stays set until a transition consumes it. One transition is taken in a frame, for the oldest trigger first.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetFlag(std::string_view flag, bool value);
    /// Starts the state from its beginning.
    void Play(std::string_view stateName);

    bool IsIn(std::string_view stateName) const;

    /// For the engine's frame.
    static void RunAll();

private:
    void OnEnable() override;

    void Run();
    void RewindIfDeactivated();
    void CheckParameter(std::string_view parameter) const;
    const AnimatorState& StateNamed(std::string_view stateName) const;
    const AnimatorState* TakeTransition();
    void Enter(const AnimatorState& state);
    void Advance(double seconds);
    /// These two run other people's code, and answer false if that has stopped the animator or changed its state.
    bool Pose();
    bool MakeDueCalls();
    bool IsStillIn(std::uint32_t pass) const;

    std::list<AnimatorState> states;
    AnimatorState anyState{"", {}};
    std::vector<std::string> triggers;  // oldest first
    std::vector<std::string> flags;

    const AnimatorState* current = nullptr;
    double time = 0;
    std::size_t nextCall = 0;
    std::uint32_t passes = 0;
    std::uint32_t seenDeactivations = 0;
    std::int64_t enteredInFrame = -1;
    bool hasBegun = false;
    bool hasEnded = false;
    bool isListed = false;
};

}  // namespace polvera
