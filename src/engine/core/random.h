#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace polvera {

/// A small generator (permuted congruential) that gives the same numbers on every machine.
/// Rules draw from `Random::Shared()`; a generator of art makes its own, so that it always draws the same picture.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    /// The run's one source, seeded at start-up.
    static Random& Shared();

    std::uint32_t Next();
    /// 0 up to, but not including, 1.
    float Value();
    float Range(float low, float high);
    /// `low` up to, but not including, `high`; `low` when the range is empty.
    int Int(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

}  // namespace polvera
