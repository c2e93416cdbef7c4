#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace polvera {
namespace {

float Cube(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // goes a tenth of the way past the end
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three hops, each half as long as the last and a quarter as high.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return Square(x);
    if (x < 2) return 1 - Square(0.5f) + Square(x - 1.5f);
    if (x < 2.5f) return 1 - Square(0.25f) + Square(x - 2.25f);
    return 1 - Square(0.125f) + Square(x - 2.625f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1 - Cube(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(kTwoPi * t / 0.3f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace polvera
