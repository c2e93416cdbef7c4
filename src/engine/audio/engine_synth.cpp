#include "engine/audio/engine_synth.h"

#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace polvera {
namespace {

// Seconds that the eased controls take to go most of the way (1 - 1/e) to a new value.
constexpr float kRpmEase = 0.03f;
constexpr float kVolumeEase = 0.02f;
constexpr float kLoadEase = 0.04f;
constexpr float kGateEase = 0.004f;  // the ignition cut: quick, but still no click
constexpr float kSpoolEase = 0.6f;
/// Samples between recomputing the filters that move with the revs and the load.
constexpr int kRetuneEvery = 16;
/// The revs drop and rise by this share in each burst of the limiter.
constexpr float kLimiterDip = 0.03f;
/// Share of each burst of the limiter during which the ignition is cut.
constexpr double kLimiterCut = 0.45;
/// Off the throttle below this load and above this share of the revs, the exhaust may crackle; a bang is this many
/// times a pulse on full load.
constexpr float kCrackleLoad = 0.15f, kCrackleRevs = 0.35f, kCrackleBang = 1.6f;
/// The gentlest corner that does not ring.
constexpr float kButterworthQ = 0.7071f;
/// Brings a full pulse to where a drive of 1 just begins to bend it.
constexpr float kDriveScale = 0.3f;
/// The output's ceiling, a little under full scale.
constexpr float kCeiling = 0.97f;

float Ease(float current, float target, float seconds, float sampleRate) {
    return current + (target - current) * (1 - std::exp(-1 / (seconds * sampleRate)));
}

/// Leaves a small value as it is, and bends a large one to stay within -1..1.
float Saturate(float sample) {
    const float x = Clamp(sample, -3, 3);
    return x * (27 + x * x) / (27 + 9 * x * x);
}

double Fraction(double value) {
    return value - std::floor(value);
}

}  // namespace

void EngineSynth::Band::Tune(float frequency, float q, float rate) {
    const float g = std::tan(std::numbers::pi_v<float> * std::min(frequency, 0.45f * rate) / rate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

float EngineSynth::Band::Next(float input, float& band) {
    // A state-variable filter by trapezoidal integration: stable however fast it is retuned.
    const float v3 = input - state2;
    const float v1 = a1 * state1 + a2 * v3;
    const float v2 = state2 + a2 * state1 + a3 * v3;
    state1 = 2 * v1 - state1;
    state2 = 2 * v2 - state2;
    band = v1 * k;
    return v2;
}

EngineSynth::EngineSynth(EngineModel engine, std::uint64_t seed)
    : model(std::move(engine)),
      sampleRate(float(model.sampleRate)),
      pulseLevels(model.firingAngles.size(), 1),
      inPulse(model.firingAngles.size(), false),
      noiseState(std::uint32_t(seed * 2654435761u) | 1u),
      rpm(model.idleRpm) {
    CheckEngineModel(model);
    for (const EngineModel::Resonance& ring : model.exhaust)
        rings.emplace_back().Tune(ring.frequency, ring.q, sampleRate);
    exhaustNoise.Tune(model.exhaustNoiseCorner, kButterworthQ, sampleRate);
    Retune();
}

float EngineSynth::FiringFrequency(const EngineModel& model, float rpm) {
    return rpm / 120 * float(model.firingAngles.size());
}

void EngineSynth::Render(std::span<float> block) {
    for (float& sample : block) sample = NextSample();
}

float EngineSynth::TargetRpm() const {
    const float wanted = controls.rpm > 0 ? Clamp01(controls.rpm) * model.maxRpm : model.idleRpm;
    return std::max(wanted, 0.5f * model.idleRpm) * Clamp(controls.pitch, 0.25f, 4);
}

float EngineSynth::Noise() {
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return float(noiseState) / 2147483648.0f - 1;
}

void EngineSynth::Retune() {
    body.Tune(model.brightness * Lerp(0.33f, 1, load), kButterworthQ, sampleRate);
    const float revs = Clamp01(rpm / model.maxRpm);
    intake.Tune(model.intakeFrequency * (0.6f + 0.8f * revs), model.intakeQ, sampleRate);
}

float EngineSynth::NextSample() {
    // The controls, eased.
    rpm = Ease(rpm, TargetRpm(), kRpmEase, sampleRate);
    volume = Ease(volume, Clamp01(controls.volume), kVolumeEase, sampleRate);
    const float wantedLoad = Clamp01(controls.throttle) * (controls.gear == 0 ? 0.7f : 1);
    load = Ease(load, wantedLoad, kLoadEase, sampleRate);
    const float revs = Clamp01(rpm / model.maxRpm);
    spool = Ease(spool, load * revs * revs, kSpoolEase, sampleRate);
    if (--untilRetune <= 0) {
        Retune();
        untilRetune = kRetuneEvery;
    }

    // The limiter: the revs bounce off the cut while the throttle is held against it.
    const bool isLimiting = rpm >= model.limiterRpm && controls.throttle > 0.5f;
    limiting = Ease(limiting, isLimiting ? 1 : 0, kLoadEase, sampleRate);
    limiterPhase = Fraction(limiterPhase + model.limiterRate / sampleRate);
    const float bounce = float(std::abs(2 * limiterPhase - 1));  // a triangle, 1..0..1
    gate = Ease(gate, isLimiting && limiterPhase < kLimiterCut ? 0 : 1, kGateEase, sampleRate);
    const float heardRpm = rpm * (1 - kLimiterDip * limiting * (1 - bounce));

    // The crank: one turn of the phase is a whole cycle, two turns of the crank.
    crankPhase = Fraction(crankPhase + heardRpm / 120 / sampleRate);
    const std::size_t cylinders = model.firingAngles.size();
    const double width = Lerp(model.pulseWidthIdle, model.pulseWidthLoad, load) / double(cylinders);
    float pulses = 0, envelope = 0;
    for (std::size_t i = 0; i < cylinders; ++i) {
        const double x = Fraction(crankPhase - model.firingAngles[i] / 720.0);
        const bool isIn = x < width;
        if (isIn && !inPulse[i]) {
            pulseLevels[i] = model.cylinderLevels[i] * (1 + model.irregularity * Noise());
            // Fuel that burns late, in the pipes, when the throttle shuts high in the revs.
            const bool isOverrun = load < kCrackleLoad && revs > kCrackleRevs;
            if (isOverrun && Noise() * 0.5f + 0.5f < model.crackle)
                pulseLevels[i] *= kCrackleBang / std::max(model.overrun, 0.05f);
        }
        inPulse[i] = isIn;
        if (!isIn) continue;
        const float bump = 0.5f - 0.5f * float(std::cos(2 * std::numbers::pi * x / width));
        pulses += pulseLevels[i] * bump;
        envelope += bump;
    }
    pulses *= gate * Lerp(model.overrun, 1, load);

    // The exhaust: pulses without their mean, through the pipes' ringing and the load's brightness.
    const float centred = pulses - dcInput + 0.995f * dcOutput;
    dcInput = pulses;
    dcOutput = centred;
    float unused = 0;
    float sound = body.Next(centred, unused);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        float band = 0;
        rings[i].Next(centred, band);
        sound += model.exhaust[i].level * band;
    }
    sound += exhaustNoise.Next(Noise(), unused) * envelope * gate * model.exhaustNoise * (0.3f + 0.7f * load);
    float intakeBand = 0;
    intake.Next(Noise(), intakeBand);
    sound += intakeBand * model.intakeNoise * load * (0.3f + 0.7f * revs) * (0.5f + 0.5f * envelope);
    for (std::size_t order = 0; order < model.harmonics.size(); ++order) {
        const double turns = crankPhase * 2 * double(order + 1);
        sound += model.harmonics[order] * (0.4f + 0.6f * revs) * float(std::sin(2 * std::numbers::pi * turns));
    }
    if (model.turboWhine > 0) {
        turboPhase = Fraction(turboPhase + model.turboRatio * heardRpm / 60 * (0.5f + 0.5f * spool) / sampleRate);
        sound += model.turboWhine * spool * spool * float(std::sin(2 * std::numbers::pi * turboPhase));
    }

    const float drive = Lerp(1, model.drive, load);
    const float shaped = Saturate(sound * kDriveScale * drive) / (kDriveScale * std::sqrt(drive));
    return kCeiling * Saturate(shaped * model.gain * volume);
}

}  // namespace polvera
