#pragma once

#include <string>

namespace polvera {

/// The platform's frame-rate counter: it measures the frames it is told of and says what they came to, in whichever
/// readings are switched on.
class FrameRateOverlay {
public:
    enum class Mode {
        Off,         ///< measures nothing
        Foreground,  ///< a box over the game
        Background,  ///< goes on measuring, and shows one faint line out of the way
    };
    enum class Reading { RealTime, Average, MinimumMaximum };

    /// The averages and extremes start again after this long, s.
    static constexpr double kWindowSeconds = 1;

    static Mode GetMode();
    static void SetMode(Mode mode);
    static bool IsOn(Reading reading);
    static void SetReading(Reading reading, bool on);

    /// Of one frame, s of real time.
    static void CountFrame(double seconds);
    /// The readings that are on, one a line; "" when off or before the first frame.
    static std::string Text();
};

}  // namespace polvera
