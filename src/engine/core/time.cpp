/*
 * Advances game and real time once per frame, then lets fixed physics steps catch up with game
 * time. BeginFrame comes first; BeginStep is called until it returns false, with EndStep after
 * each step. While `inStep` is set, Delta and PreciseNow answer for the step instead of the frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace polvera {
namespace {

constexpr double kStep = 0.02;
/// Keeps rounding from putting off a step that is due exactly at the frame's time.
constexpr double kSlack = 1e-7;

struct Clocks {
    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;

    // Multiplying a count avoids the rounding error that repeated adding would build up.
    double StepTime() const { return double(steps) * kStep; }
};
PerRun<Clocks> clocks;

}  // namespace

float Time::Delta() {
    return clocks->inStep ? kPhysicsStep : clocks->delta;
}

float Time::UnscaledDelta() {
    return clocks->unscaledDelta;
}

double Time::PreciseNow() {
    return clocks->inStep ? clocks->StepTime() : clocks->now;
}

double Time::PreciseRealNow() {
    return clocks->realNow;
}

float Time::SinceSceneLoad() {
    // Inside a step, time may still lie behind the frame time at which the scene was marked, hence
    // the floor of 0.
    return float(std::max(PreciseNow() - clocks->sceneLoadedAt, 0.0));
}

std::int64_t Time::FrameCount() {
    return clocks->frames;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    clocks->scale = std::max(0.0f, scale);
}

int Time::TargetFrameRate() {
    return clocks->targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks->targetFrameRate = std::max(1, framesPerSecond);
}

float Time::StepFraction() {
    // With `now` at 0.05 and two steps done, 0.01 is left over: half a step.
    return Clamp01(float((clocks->now - clocks->StepTime()) / kStep));
}

void Time::BeginFrame(double realSeconds) {
    const double clamped = std::clamp(realSeconds, 0.0, double(kLongestFrame));
    clocks->unscaledDelta = float(clamped);
    clocks->delta = float(clamped * clocks->scale);
    clocks->now += clamped * clocks->scale;
    clocks->realNow += std::max(realSeconds, 0.0);
    ++clocks->frames;
}

bool Time::BeginStep() {
    clocks->inStep = clocks->StepTime() + kStep <= clocks->now + kSlack;
    // Counted on entry, so time within the step reads as the step's end.
    if (clocks->inStep) ++clocks->steps;
    return clocks->inStep;
}

void Time::EndStep() {
    clocks->inStep = false;
}

void Time::MarkSceneLoad() {
    clocks->sceneLoadedAt = clocks->now;
}

}  // namespace polvera
