#pragma once

#include <vector>

#include "engine/audio/waveform.h"

// Sounds are made by arithmetic on whole signals:
//
//     Signal kick = Tone(Wave::Sine, Sweep(160, 45, 0.08f), 0.3f) * Decay(0.3f);
//     Mix(song, Panned(kick, 0), 2 * beat);
//
// Times are seconds, and frequencies hertz.
namespace polvera::art {

/// One channel at kSampleRate: a sound, or a curve that shapes one.
struct Signal : std::vector<float> {
    using vector::vector;

    double Seconds() const { return double(size()) / kSampleRate; }
};

/// Both sides are of one length.
struct Stereo {
    Signal left;
    Signal right;
};

/// A parameter: a constant, or a signal whose last value then holds.
class Control {
public:
    Control(float constant) : values{constant} {}
    Control(Signal curve) : values(curve.empty() ? Signal{0.0f} : std::move(curve)) {}

    float operator[](std::size_t sample) const { return values[sample < values.size() ? sample : values.size() - 1]; }
    bool HasSettledBy(std::size_t sample) const { return sample >= values.size(); }

private:
    Signal values;
};

/// As long as the longer.
Signal operator+(Signal a, const Signal& b);
/// As long as the shorter.
Signal operator*(Signal a, const Signal& b);
Signal operator+(Signal signal, float offset);
Signal operator*(Signal signal, float gain);

/// Adds a sound to a track, which grows to hold it.
void Mix(Signal& track, const Signal& sound, double at, float gain = 1);
void Mix(Stereo& track, const Stereo& sound, double at, float gain = 1);

/// From -1, left, to 1, right, at an even loudness.
Stereo Panned(const Signal& sound, float pan);

float Peak(const Signal& sound);
/// Silence stays silent.
Signal Normalized(Signal sound, float peak = 0.9f);
Stereo Normalized(Stereo sound, float peak = 0.9f);

/// A loop of music: what rings on past the length is heard over the beginning.
Signal Wrapped(const Signal& sound, double seconds);
Stereo Wrapped(const Stereo& sound, double seconds);
/// A loop of a steady noise: all that lies past the length, at most as much again, is faded across the beginning.
Signal Crossfaded(Signal sound, double seconds);
Stereo Crossfaded(Stereo sound, double seconds);

Waveform ToWaveform(Signal sound);
Waveform ToWaveform(const Stereo& sound);

}  // namespace polvera::art
