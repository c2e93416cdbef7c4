#pragma once

#include <optional>

#include "engine/core/lifetime.h"
#include "game/foundation/enums.h"

namespace polvera::playtest {

/// The driving figures of the race in progress, from the start of the race to its end, frame by frame.
class RaceWatch : public Tracked {
public:
    RaceWatch();

    /// After each frame.
    void Sample();

    bool HasStarted() const { return figures.hasStarted; }
    bool IsOver() const { return figures.result.has_value(); }

    struct Result {
        bool success = false;
        RaceFinishDetail detail = RaceFinishDetail::NONE;
    };
    const std::optional<Result>& Outcome() const { return figures.result; }

    /// Since the start, in game time.
    double Seconds() const { return figures.seconds; }
    int Crashes() const { return figures.crashes; }
    /// Of the frames since the start.
    double DriftShare() const { return figures.frames ? double(figures.driftingFrames) / figures.frames : 0; }
    /// Degrees, while drifting.
    double MeanSlide() const { return figures.driftingFrames ? figures.slideSum / figures.driftingFrames : 0; }
    double PeakSlide() const { return figures.peakSlide; }
    /// m/s.
    double MeanSpeed() const { return figures.frames ? figures.speedSum / figures.frames : 0; }

private:
    struct Figures {
        bool hasStarted = false;
        std::optional<Result> result;
        double seconds = 0;
        int crashes = 0;
        int frames = 0;
        int driftingFrames = 0;
        double slideSum = 0;
        double peakSlide = 0;
        double speedSum = 0;
    } figures;
};

}  // namespace polvera::playtest
