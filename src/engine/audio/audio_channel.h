#pragma once

#include <deque>
#include <memory>

#include "engine/audio/voice.h"

// The mixing library's objects, for AudioDevice alone.
namespace polvera {

/// Samples that the device holds.
class AudioBuffer {
public:
    AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();

    void Fill(const Waveform& sound);

private:
    friend class AudioChannel;

    unsigned handle = 0;
    int channels = 1;
};

/// Sounds one voice. The mixer itself smooths every change of gain, so none of them clicks.
class AudioChannel {
public:
    /// Without a buffer it plays the voice's stream.
    explicit AudioChannel(std::shared_ptr<AudioBuffer> clip);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    /// `streamLead` is how many seconds of a stream to keep queued.
    void Update(const Voice& voice, double streamLead);
    void FadeOut();

private:
    int Read(int property) const;
    void UpdateClip(const Voice& voice);
    void UpdateStream(const Voice& voice, double lead);

    unsigned handle = 0;
    std::shared_ptr<AudioBuffer> clip;
    std::deque<AudioBuffer> queue;
};

}  // namespace polvera
