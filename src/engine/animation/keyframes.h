#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/color.h"

namespace polvera {

template <typename T>
struct Keyframe {
    /// Seconds into the clip.
    float time;
    T value;
    /// Of the way here from the key before.
    Ease ease = Ease::Linear;
};

/// In order of time. Two keys at one time make a jump.
template <typename T>
using Keys = std::vector<Keyframe<T>>;

namespace detail {

/// Unlike Lerp it does not clamp, so that an ease can overshoot.
template <typename T>
T Blend(T from, T to, float t) {
    return T(from + (to - from) * t);
}
inline Color Blend(Color from, Color to, float t) {
    return Lerp(from, to, t);
}
inline bool Blend(bool from, bool, float) {
    return from;
}

}  // namespace detail

/// The first value holds before the first key, and the last after the last. There must be a key.
template <typename T>
T ValueAt(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return detail::Blend(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace polvera
