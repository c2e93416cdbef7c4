/*
 * Makes ready clips and the animators that play them. The clip functions only describe keys over
 * time; nothing moves until Animate or AnimateForever puts the clip on an object as a state.
 * Entrances share the theme's duration and build on FadeIn.
 */
#include "scenes/kit/motion.h"

#include "scenes/kit/theme.h"

namespace polvera::kit {

Clip SlideIn(Clip::Target target, Edge from, float delay) {
    constexpr float kDistance = 160;
    // The offset is from the resting place, where the clip ends: Edge::Left starts at (-160, 0).
    // The fade takes 0.6 of the entrance, so the target is opaque before it arrives.
    const Vec2 start = kDistance * Outwards(from);
    const float end = delay + Metrics().entranceSeconds;
    return FadeIn(target, delay).Slide(target, {{delay, start}, {end, Vec2(0), Ease::OutCubic}});
}

Clip FadeIn(Clip::Target target, float delay) {
    return Clip().Fade(target, {{delay, 0}, {delay + Metrics().entranceSeconds * 0.6f, 1, Ease::OutQuad}});
}

Clip PopIn(Clip::Target target, float delay) {
    return FadeIn(target, delay).Scale(target, {{delay, 0.8f}, {delay + Metrics().entranceSeconds, 1, Ease::OutBack}});
}

// Begins and ends at scale 1, so that it can also be looped without a jump.
Clip Pulse(Clip::Target target) {
    return Clip().Scale(target, {{0, 1}, {0.5f, 1.1f, Ease::InOutSine}, {1, 1, Ease::InOutSine}});
}

Clip Spin(Clip::Target target, float seconds) {
    return Clip().Turn(target, {{0, 0}, {seconds, -360}});
}

Animator& Animate(SceneObject& object, Clip clip) {
    Animator& animator = object.Add<Animator>(AnimationClock::Real);
    animator.State("Entering", std::move(clip));
    return animator;
}

Animator& AnimateForever(SceneObject& object, Clip clip) {
    Animator& animator = object.Add<Animator>(AnimationClock::Real);
    animator.State("Looping", std::move(clip)).Loop();
    return animator;
}

}  // namespace polvera::kit
