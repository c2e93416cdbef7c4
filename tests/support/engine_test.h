#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace polvera {

/// A test with a running engine and an empty scene. An error in the log fails it, unless TakeErrors has claimed it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Fifty frames a second, so that each holds exactly one physics step, unless told otherwise.
    void RunFrames(int count, double secondsEach = 0.02);
    /// In real time.
    void RunFor(double seconds, double secondsEach = 0.02);
    /// Shuts the engine down and boots a new one.
    void Restart(const EngineSettings& settings = {});
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    LogCapture capture;

protected:
    std::optional<Engine> engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace polvera

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ')';
}

}  // namespace glm
