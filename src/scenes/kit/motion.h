#pragma once

#include "engine/animation/animator.h"
#include "scenes/kit/place.h"

// Ready animations. They run on real time, so they go on while a race is paused.
namespace polvera::kit {

// Clips, to play with Animate or to use as the states of an animator that a rule drives. Delays are seconds.

/// From a little way towards that edge, fading in.
Clip SlideIn(Clip::Target target, Edge from, float delay = 0);
Clip FadeIn(Clip::Target target, float delay = 0);
/// Grows past its size and settles, fading in.
Clip PopIn(Clip::Target target, float delay = 0);
Clip Pulse(Clip::Target target);
/// One clockwise turn.
Clip Spin(Clip::Target target, float seconds = 1);

/// Plays the clip each time the object is activated, so one call can bring in a whole screen:
///
///     Animate(screen, SlideIn(menu, Edge::Left).With(PopIn(prize), 0.2f));
Animator& Animate(SceneObject& object, Clip clip);
/// The same, over and over.
Animator& AnimateForever(SceneObject& object, Clip clip);

}  // namespace polvera::kit
