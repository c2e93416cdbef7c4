#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_synth.h"

namespace polvera {

/// Plays an engine model on its object, as a sound in space, following what it is fed each frame. It has its own
/// sound source, made when a model is loaded.
class EngineSoundPlayer : public Component {
public:
    MixerGroupPtr output;
    /// Metres within which the engine is at full volume.
    float nearDistance = 6;

    /// Throws std::invalid_argument, saying why, for bytes that are not a model; the player then stays as it was.
    void LoadModel(std::span<const std::uint8_t> bytes);
    bool HasModel() const { return synth != nullptr; }
    const EngineModel& Model() const { return synth->Model(); }

    /// Without a model they do nothing.
    void Start();
    void Pause();
    bool IsPlaying() const { return source && source->IsPlaying(); }

    void SetVolume(float volume) { controls.volume = volume; }
    void SetPitch(float pitch) { controls.pitch = pitch; }
    void SetThrottle(float throttle) { controls.throttle = throttle; }
    /// Normalised: 1 is the model's highest revs.
    void SetRpm(float rpm) { controls.rpm = rpm; }
    void SetGear(int gear) { controls.gear = gear; }
    /// 0..1: what a rev counter shows, the revs eased as a needle would follow them.
    float VisualRpm() const { return visualRpm; }

private:
    void OnFrame() override;
    void Fill(std::span<float> block);

    EngineSynth::Controls controls;
    std::unique_ptr<EngineSynth> synth;
    Ref<AudioSource> source;
    float visualRpm = 0;
};

}  // namespace polvera
