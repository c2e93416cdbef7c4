#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace polvera {

class AudioDevice;
class AudioListener;
class AudioSource;

enum class AudioOutput {
    None,
    Speakers,
    Memory,  ///< mixed in step with the frames, and kept for TakeMix
};

/// Keeps the sources' time, and has the device that the host chose, if any, play them.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    static int OutputSampleRate() { return kSampleRate; }
    /// Makes the clip's samples now, if there is a device: for a long one, behind a loading screen.
    static void Prepare(const AudioClipPtr& clip);

    /// At any time: what is playing is picked up where it has got to. False, and silence, if it cannot be opened.
    bool SetOutput(AudioOutput output);
    /// What has been mixed to memory since the last call, in two channels.
    Waveform TakeMix();

    // Driven by the engine.
    void BeginFrame(double realSeconds);
    /// Tells the device what the frame has changed.
    void UpdateVoices();
    void SetPaused(bool paused);

private:
    friend class AudioListener;
    friend class AudioSource;

    std::uint64_t StartVoice(AudioSource& source);

    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    float listenerVolume = 1;
    std::uint64_t lastVoiceId = 0;
    bool isPaused = false;
};

}  // namespace polvera
