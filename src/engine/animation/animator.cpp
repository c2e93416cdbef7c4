/*
 * Plays clips as a state machine, one step per animator each frame. RunAll visits the running
 * animators; each takes at most one transition by trigger or flag, then Advance moves the state's
 * time on, writes its tracks, makes the calls that are due and follows on at the clip's end.
 * Tracks and calls may stop or redirect the animator midway, so `passes`, which every Enter
 * raises, shows whether the work begun still stands. Deactivation is noticed late, by comparing
 * counters, so SetTrigger, Play and OnEnable each check for it.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace polvera {
namespace {

/// Seconds. Keeps rounding from putting off what is due exactly at the frame's time.
constexpr double kSlack = 1e-5;

PerRun<std::vector<Ref<Animator>>> listed;

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

AnimatorState& AnimatorState::Loop() {
    return Then(name);
}

AnimatorState& AnimatorState::Speed(float factor) {
    // Advance divides by the speed to find the time left over, so zero cannot be allowed.
    if (factor <= 0) throw std::invalid_argument("a state's speed must be above zero");
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::On(std::string trigger, std::string next) {
    transitions.push_back({Cause::Trigger, std::move(trigger), std::move(next)});
    return *this;
}

AnimatorState& AnimatorState::If(std::string flag, std::string next) {
    transitions.push_back({Cause::FlagSet, std::move(flag), std::move(next)});
    return *this;
}

AnimatorState& AnimatorState::Unless(std::string flag, std::string next) {
    transitions.push_back({Cause::FlagClear, std::move(flag), std::move(next)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string next) {
    following = std::move(next);
    return *this;
}

AnimatorState& Animator::State(std::string name, Clip clip) {
    // A list keeps its elements in place, so `current` and the references handed out stay good as
    // states are added.
    AnimatorState& state = states.emplace_back(std::move(name), std::move(clip));
    if (!current) Play(state.name);
    return state;
}

AnimatorState& Animator::Triggered(const std::string& name, Clip clip) {
    if (states.empty()) State("Idle");
    anyState.On(name, name);
    return State(name, std::move(clip));
}

void Animator::SetTrigger(std::string_view trigger) {
    CheckParameter(trigger);
    // Must come before the trigger is added: rewinding drops the waiting triggers, and a later one
    // would take this with them.
    RewindIfDeactivated();
    // Setting it again keeps its place in the queue.
    if (!Contains(triggers, trigger)) triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers, trigger);
}

void Animator::SetFlag(std::string_view flag, bool value) {
    CheckParameter(flag);
    std::erase(flags, flag);
    if (value) flags.emplace_back(flag);
}

void Animator::Play(std::string_view stateName) {
    RewindIfDeactivated();
    Enter(StateNamed(stateName));
    // Lets OnEnable write the first pose again: at once if the animator is running, otherwise when
    // it is next enabled.
    hasBegun = false;
    if (IsRunning()) OnEnable();
}

bool Animator::IsIn(std::string_view stateName) const {
    // Being const, this cannot rewind, so it answers as if a pending rewind had been done.
    return current && (seenDeactivations == object.Deactivations() ? *current : states.front()).name == stateName;
}

void Animator::RunAll() {
    // Stopped animators leave the list here, not when they stop; `isListed` is cleared with them
    // so that OnEnable can add them again.
    std::erase_if(*listed, [](const Ref<Animator>& each) { return !each || !(each->isListed = each->IsRunning()); });
    for (std::size_t i = 0; i < listed->size(); ++i) {  // by index: a call may enable others
        Animator* animator = (*listed)[i].Get();
        if (animator && animator->IsRunning()) Stage::Guarded(*animator, [&] { animator->Run(); });
    }
}

void Animator::OnEnable() {
    if (!std::exchange(isListed, true)) listed->emplace_back(this);
    RewindIfDeactivated();
    // An animator enabled again goes on where it was; only a rewind or Play clears `hasBegun`.
    if (!current || std::exchange(hasBegun, true)) return;
    enteredInFrame = Time::FrameCount();
    Pose();
}

void Animator::Run() {
    if (!current) return;
    if (const AnimatorState* next = TakeTransition()) {
        Enter(*next);
        enteredInFrame = Time::FrameCount();
    }
    if (hasEnded) return;
    // This frame's time passed before the state began.
    const float delta = clock == AnimationClock::Game ? Time::Delta() : Time::UnscaledDelta();
    Advance(enteredInFrame == Time::FrameCount() ? 0 : delta * std::max(speed, 0.0f));
}

/// Asked for, because a disabled component is not told of its object's deactivation.
void Animator::RewindIfDeactivated() {
    if (std::exchange(seenDeactivations, object.Deactivations()) == object.Deactivations()) return;
    triggers.clear();
    hasBegun = false;
    if (current) Enter(states.front());
}

void Animator::CheckParameter(std::string_view parameter) const {
    const auto uses = [&](const AnimatorState& state) {
        return std::ranges::count(state.transitions, parameter, &AnimatorState::Transition::parameter) > 0;
    };
    if (uses(anyState) || std::ranges::any_of(states, uses)) return;
    Log::Error("{}: the animator has no transition on \"{}\"", object.Path(), parameter);
}

const AnimatorState& Animator::StateNamed(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    if (found == states.end()) throw std::invalid_argument(fmt::format("the animator has no state \"{}\"", stateName));
    return *found;
}

const AnimatorState* Animator::TakeTransition() {
    using Cause = AnimatorState::Cause;
    const AnimatorState* const sources[] = {&anyState, current};
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        for (const AnimatorState* source : sources) {
            for (const auto& [cause, parameter, next] : source->transitions) {
                if (cause != Cause::Trigger || parameter != *trigger) continue;
                triggers.erase(trigger);
                return &StateNamed(next);
            }
        }
    }
    for (const AnimatorState* source : sources) {
        for (const auto& [cause, parameter, next] : source->transitions) {
            if (cause == Cause::Trigger || Contains(flags, parameter) != (cause == Cause::FlagSet)) continue;
            // Naming the current state ends the search, so flag transitions after this one are not
            // tried.
            return next == current->name ? nullptr
                                         : &StateNamed(next);  // a flag holds its state; it does not restart it
        }
    }
    return nullptr;
}

void Animator::Enter(const AnimatorState& state) {
    current = &state;
    time = 0;
    nextCall = 0;
    hasEnded = false;
    ++passes;
}

void Animator::Advance(double seconds) {
    // Empty clips take no time, so a ring of them is left for the next frame after one round.
    for (std::size_t emptyClips = 0; emptyClips < states.size();) {
        const double length = current->clip.length;
        const double reached = time + seconds * current->speed;
        const bool reachesEnd = reached >= length - kSlack;
        // Stops exactly at the end, so the last keys are written before the state is left.
        time = reachesEnd ? length : reached;
        if (!Pose() || !MakeDueCalls() || !reachesEnd) return;

        hasEnded = true;
        if (current->following.empty()) return;
        // Hands on the rest of the frame in seconds, not clip time: at speed 2, from 0.9 with 0.3
        // s to go, a clip of 1 s reaches 1.5, so 0.5 / 2 = 0.25 s carry over.
        seconds = std::max(reached - length, 0.0) / current->speed;
        emptyClips = length > kSlack ? 0 : emptyClips + 1;
        Enter(StateNamed(current->following));
    }
}

bool Animator::Pose() {
    const std::uint32_t pass = passes;
    for (const auto& track : current->clip.tracks) {
        track(float(time));
        // The track may have led to another state, whose pose the remaining tracks would then
        // overwrite.
        if (!IsStillIn(pass)) return false;
    }
    return true;
}

bool Animator::MakeDueCalls() {
    const std::uint32_t pass = passes;
    const std::vector<Clip::Call>& calls = current->clip.calls;
    while (nextCall < calls.size() && calls[nextCall].time <= time + kSlack) {
        // `nextCall` moves on before the call is made, so if the call enters a state, the 0 that
        // Enter sets is not raised afterwards.
        Stage::Guarded(*this, calls[nextCall++].call);
        if (!IsStillIn(pass)) return false;
    }
    return true;
}

bool Animator::IsStillIn(std::uint32_t pass) const {
    return IsRunning() && passes == pass;
}

}  // namespace polvera
