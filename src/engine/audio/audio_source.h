#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Plays a clip or a stream, in real time, until it ends or the source is disabled. It keeps its own place in the clip
/// by the engine's clock, so the game sees the same whatever the device, and with none.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr, MixerGroupPtr output = nullptr)
        : output(std::move(output)), clip(std::move(clip)) {}

    MixerGroupPtr output;
    /// 0..1.
    float volume = 1;
    /// The speed of playing, 0..4.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Heard from where the object is.
    bool isSpatial = false;
    /// Metres. A spatial sound is at full volume up to here, and then halves as the distance doubles.
    float minDistance = 1;
    /// Metres. It fades out over the last quarter of the way here.
    float maxDistance = 500;

    const AudioClipPtr& GetClip() const { return clip; }
    /// A different clip stops the source.
    void SetClip(AudioClipPtr newClip);
    /// Takes the place of the clip. The method is called on the main thread as an AudioStream, but only while there is
    /// a device, so it must change nothing that the game can see.
    template <typename Owner, typename Method>
    void SetStream(Owner* owner, Method method) {
        Stop();
        clip = nullptr;
        stream = WhileAlive(owner, std::bind_front(method, owner));
    }

    /// From the beginning, or from where it was paused. A disabled source stays silent.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

private:
    friend class Audio;

    /// Ended: the device, which runs a little behind, may still be sounding the last of the clip.
    enum class State { Stopped, Playing, Paused, Ended };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool HasVoice() const { return state == State::Playing || state == State::Ended; }
    float Speed() const;
    void Advance(double seconds);
    Voice MakeVoice(const Transform* listener);
    float DistanceGain(float distance) const;

    AudioClipPtr clip;
    AudioStream stream;
    State state = State::Stopped;
    double position = 0;
    std::uint64_t voiceId = 0;
};

/// The ears, usually on the camera. Of several, the one enabled last hears; with none they are at the origin.
class AudioListener : public Component {
public:
    /// Of everything that is heard, 0..1.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace polvera
