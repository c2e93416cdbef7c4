/*
 * Steps a 64-bit state with a linear recurrence and scrambles it into 32-bit outputs, from which
 * the other draws are derived.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/per_run.h"

namespace polvera {
namespace {

PerRun<Random> shared;

}  // namespace

Random::Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15u) {
    Next();
}

Random& Random::Shared() {
    return *shared;
}

std::uint32_t Random::Next() {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(std::uint32_t((state >> 18 ^ state) >> 27), int(state >> 59));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return float(Next() >> 8) * 0x1p-24f;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // Scales 32 bits to the range in 64-bit arithmetic: for 0 to 6, a draw of 0x80000000 gives 3.
    return int(low + std::int64_t(std::uint64_t(std::int64_t(high) - low) * Next() >> 32));
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // The cube root spreads points evenly by volume.
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, kTwoPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace polvera
