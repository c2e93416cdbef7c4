#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace polvera {

/// The bytes of a file-like resource, such as an engine model.
struct BinaryAsset {
    std::vector<std::uint8_t> bytes;
};

/// What an engine sounds like. Frequencies are hertz; levels are shares of a full-scale firing pulse.
struct EngineModel {
    struct Resonance {
        float frequency = 300;
        float q = 2;
        float level = 0.5f;
    };

    /// The sample rate that the model was made for.
    int sampleRate = 44100;
    /// Degrees of the crank's two turns, 0..720, at which each cylinder fires, in firing order. Uneven gaps burble.
    std::vector<float> firingAngles{0, 180, 360, 540};
    /// The strength of each cylinder's pulse, one a cylinder: a bank that is heard louder than the other.
    std::vector<float> cylinderLevels{1, 1, 1, 1};
    /// 0..1: how much each combustion differs at random from the last.
    float irregularity = 0.05f;

    float idleRpm = 900;
    /// A normalised engine speed of 1.
    float maxRpm = 7000;
    /// Above this the ignition is cut in bursts, `limiterRate` times a second.
    float limiterRpm = 6900;
    float limiterRate = 16;

    /// Share of the gap between firings that an exhaust pulse lasts, off and on the throttle: narrower is brighter.
    float pulseWidthIdle = 0.6f;
    float pulseWidthLoad = 0.35f;
    /// Level of the pulses off the throttle, beside 1 on it.
    float overrun = 0.35f;
    /// 0..1: the share of combustions off the throttle, high in the revs, that bang in the exhaust.
    float crackle = 0;
    /// Sines at whole orders of the crank's rotation (the first is once a turn), for hum and whine.
    std::vector<float> harmonics;

    /// The pipes' and the body's ringing, which stays put while the pitch moves.
    std::vector<Resonance> exhaust{{300, 2, 0.6f}};
    /// The brightness of the exhaust on full load, as a low-pass corner; off load it is a third of it.
    float brightness = 4000;
    /// Noise carried by the pulses: the rasp.
    float exhaustNoise = 0.2f;
    float exhaustNoiseCorner = 1800;
    /// Hiss of air drawn in, round a band that rises with the revs; it follows the throttle.
    float intakeNoise = 0.1f;
    float intakeFrequency = 2200;
    float intakeQ = 1.5f;
    /// A turbo's whistle: its level at full boost and its frequency as a multiple of the crank's.
    float turboWhine = 0;
    float turboRatio = 60;
    /// Saturation on full load: 1 is clean, 3 is hard.
    float drive = 1.5f;
    /// The output's factor, set so that every engine is about as loud as the others.
    float gain = 1;
};

/// The binary form: what the resource store holds for a car's engine.
std::vector<std::uint8_t> SerializeEngineModel(const EngineModel& model);
/// Throws std::invalid_argument, saying what is wrong, for bytes that are not a whole, sound model.
EngineModel ParseEngineModel(std::span<const std::uint8_t> bytes);
/// Throws std::invalid_argument, naming the value, for a model that the synthesiser cannot play.
void CheckEngineModel(const EngineModel& model);

}  // namespace polvera
