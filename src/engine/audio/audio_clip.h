#pragma once

#include <functional>
#include <memory>

#include "engine/audio/waveform.h"

namespace polvera {

/// A sound of known length, whose samples are made only when a device needs them: a silent run pays nothing.
/// Only a clip of one channel can be placed in space.
class AudioClip {
public:
    /// `make` must not touch anything that the game can see. What it gives is cut or padded to the length.
    AudioClip(double seconds, std::function<Waveform()> make) : seconds(seconds), make(std::move(make)) {}
    explicit AudioClip(Waveform sound) : seconds(sound.Seconds()), make([sound = std::move(sound)] { return sound; }) {}

    float Seconds() const { return float(seconds); }
    double PreciseSeconds() const { return seconds; }

    Waveform Render() const {
        Waveform sound = make();
        sound.samples.resize(SampleCount(seconds) * std::size_t(sound.channels));
        return sound;
    }

private:
    double seconds;
    std::function<Waveform()> make;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace polvera
