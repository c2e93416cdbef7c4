/*
 * Collects frame times into windows of time and formats what they came to as text. CountFrame
 * fills the window in progress and, once that is long enough, makes it the complete one; Text
 * takes the average and extremes from there, but the real-time reading from the latest frame
 * alone. The static methods share one state object, held per run.
 */
#include "platform/frame_rate_overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/per_run.h"

namespace polvera {
namespace {

struct Window {
    double seconds = 0;
    int frames = 0;
    // Infinity here and 0 below let the first frame set both extremes.
    double shortest = std::numeric_limits<double>::infinity();
    double longest = 0;
};

struct OverlayState {
    FrameRateOverlay::Mode mode = FrameRateOverlay::Mode::Foreground;
    // Indexed by the value of Reading, so a new reading needs a slot here.
    std::array<bool, 3> readings{true, true, true};
    double lastFrame = 0;
    /// The window in progress, and the last one complete.
    Window counting, counted;
};

PerRun<OverlayState> overlay;

double PerSecond(double seconds) {
    return seconds > 0 ? 1 / seconds : 0;
}

}  // namespace

FrameRateOverlay::Mode FrameRateOverlay::GetMode() {
    return overlay->mode;
}

void FrameRateOverlay::SetMode(Mode mode) {
    overlay->mode = mode;
}

bool FrameRateOverlay::IsOn(Reading reading) {
    return overlay->readings[std::size_t(reading)];
}

void FrameRateOverlay::SetReading(Reading reading, bool on) {
    overlay->readings[std::size_t(reading)] = on;
}

void FrameRateOverlay::CountFrame(double seconds) {
    // Written as a negation so that NaN is turned away too; it would stay in the sums.
    if (overlay->mode == Mode::Off || !(seconds > 0)) return;
    overlay->lastFrame = seconds;
    Window& window = overlay->counting;
    window.seconds += seconds;
    ++window.frames;
    window.shortest = std::min(window.shortest, seconds);
    window.longest = std::max(window.longest, seconds);
    if (window.seconds < kWindowSeconds) return;
    overlay->counted = window;
    window = {};
}

std::string FrameRateOverlay::Text() {
    // Past this point at least one frame has been counted, so the window chosen below has a time
    // above 0 to divide by.
    if (overlay->mode == Mode::Off || overlay->lastFrame <= 0) return {};
    // Until a whole window has passed, the one in progress tells what there is.
    const Window& window = overlay->counted.frames > 0 ? overlay->counted : overlay->counting;
    std::string text;
    const auto line = [&text](std::string next) { text += (text.empty() ? "" : "\n") + next; };
    if (IsOn(Reading::RealTime)) line(fmt::format("FPS {:.1f}", PerSecond(overlay->lastFrame)));
    if (IsOn(Reading::Average)) line(fmt::format("AVG {:.1f}", window.frames / window.seconds));
    // The longest frame gives the lowest rate: frames of 0.01 s and 0.04 s read MIN 25.0 and MAX
    // 100.0.
    if (IsOn(Reading::MinimumMaximum))
        line(fmt::format("MIN {:.1f}  MAX {:.1f}", PerSecond(window.longest), PerSecond(window.shortest)));
    return text;
}

}  // namespace polvera
