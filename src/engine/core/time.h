#pragma once

#include <cstdint>

namespace polvera {

/// The clocks of a frame, in seconds. Game time follows the time scale; real time does not.
/// Inside a physics step, Delta and Now are those of the step.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch slows the game down instead of making it jump.
    static constexpr float kLongestFrame = 0.1f;

    static float Delta();
    static float UnscaledDelta();
    static float Now() { return float(PreciseNow()); }
    static float RealNow() { return float(PreciseRealNow()); }
    static double PreciseNow();
    /// Includes what long frames lose to the clamp.
    static double PreciseRealNow();
    /// Game time since the active scene arrived.
    static float SinceSceneLoad();
    static std::int64_t FrameCount();

    static float Scale();
    /// Counts from the next frame.
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// How far the frame lies past the last physics step, in steps: 0..1.
    static float StepFraction();

    // Driven by the engine's frame.
    static void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due.
    static bool BeginStep();
    static void EndStep();
    static void MarkSceneLoad();
};

}  // namespace polvera
