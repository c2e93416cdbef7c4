#pragma once

#include <list>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/voice.h"

namespace polvera {

class AudioBuffer;
class AudioChannel;

/// The mixing library's output. It is told all that should be heard, and works out what to start, change and stop.
/// One at a time.
class AudioDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenMemory();
    ~AudioDevice();

    void Prepare(const AudioClipPtr& clip) { BufferOf(clip); }
    void Update(std::span<const Voice> voices);
    /// A device in memory mixes that much now.
    void PassTime(double seconds);
    void SetPaused(bool paused);
    Waveform TakeMix() { return std::exchange(mix, {.channels = 2}); }

private:
    struct Context;
    struct FadingChannel {
        std::unique_ptr<AudioChannel> channel;
        int framesLeft;
    };

    explicit AudioDevice(std::unique_ptr<Context> context);
    static std::unique_ptr<AudioDevice> Open(bool isInMemory);
    std::shared_ptr<AudioBuffer> BufferOf(const AudioClipPtr& clip);
    void FadeOutAllBut(std::span<const Voice> voices);

    std::unique_ptr<Context> context;  // first, because all the rest lives in it
    std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<AudioBuffer>, std::owner_less<>> buffers;
    std::map<std::uint64_t, std::unique_ptr<AudioChannel>> channels;  // by voice
    std::list<FadingChannel> fading;
    Waveform mix{.channels = 2};
    double now = 0;
    /// Seconds: the longest of the recent frames.
    double frameTime = 1.0 / 30;
    bool isPaused = false;
};

}  // namespace polvera
