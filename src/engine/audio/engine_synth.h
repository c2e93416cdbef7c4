#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/engine_model.h"

namespace polvera {

/// Makes an engine's sound from its model, sample by sample. Each cylinder's exhaust pulse is a smooth bump at its own
/// place in the crank's turn, so the phase runs on unbroken whatever the revs do, and every control is eased in: no
/// change clicks. The output never leaves -1..1.
class EngineSynth {
public:
    /// What the sound follows; set at any time, heard from the next sample on.
    struct Controls {
        /// 0..1.
        float volume = 1;
        /// A factor of the revs.
        float pitch = 1;
        /// 0..1.
        float throttle = 0;
        /// Of the model's `maxRpm`, 0..1.
        float rpm = 0;
        /// -1 reverse, 0 neutral, 1 and up forward. In neutral the engine turns freely, under less load.
        int gear = 0;
    };

    /// Throws std::invalid_argument for a model that cannot be played.
    explicit EngineSynth(EngineModel model, std::uint64_t seed = 1);

    Controls controls;

    /// Overwrites the block with the next samples.
    void Render(std::span<float> block);

    const EngineModel& Model() const { return model; }
    /// The revs that are being heard now, which ease towards those of the controls.
    float HeardRpm() const { return rpm; }

    /// Combustions a second at these revs.
    static float FiringFrequency(const EngineModel& model, float rpm);

private:
    struct Band {
        float a1 = 0, a2 = 0, a3 = 0, k = 1;
        float state1 = 0, state2 = 0;

        void Tune(float frequency, float q, float sampleRate);
        /// Returns the low-pass output; `band` gets the band-pass one, at unity gain at its centre.
        float Next(float input, float& band);
    };

    float NextSample();
    float TargetRpm() const;
    float Noise();
    void Retune();

    EngineModel model;
    float sampleRate;
    std::vector<float> pulseLevels;  // this combustion's, one a cylinder
    std::vector<bool> inPulse;
    std::uint32_t noiseState;

    // Eased controls
    float rpm, volume = 0, load = 0, spool = 0, gate = 1, limiting = 0;
    float pitchFactor = 1;
    // Phases in turns
    double crankPhase = 0;
    double limiterPhase = 0;
    double turboPhase = 0;

    // Filter states
    float dcInput = 0, dcOutput = 0;
    Band body, exhaustNoise, intake;
    std::vector<Band> rings;
    int untilRetune = 0;
};

}  // namespace polvera
