#include "engine/audio/audio_device.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio_channel.h"
#include "engine/core/time.h"

namespace polvera {
namespace {

/// The speakers' mixer takes its sound in this many bites a second.
constexpr int kMixesPerSecond = 100;
/// Between turning a channel down and stopping it, for the mixer to come round. Not seconds: a hitch would use them up.
constexpr int kFadeFrames = 6;
/// The share of a long frame that is still remembered one frame later.
constexpr double kFrameTimeMemory = 0.99;

/// The system's sound libraries complain on standard error about every card and server that they do not find.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    ~QuietErrors() {
        std::fflush(stderr);
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

}  // namespace

struct AudioDevice::Context {
    bool isInMemory = false;
    ALCdevice* device = nullptr;
    ALCcontext* handle = nullptr;

    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (handle) alcDestroyContext(handle);
        if (device) alcCloseDevice(device);
    }
};

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : context(std::move(context)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMemory() {
    return Open(true);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(bool isInMemory) {
    const QuietErrors quiet;
    auto context = std::make_unique<Context>();
    context->isInMemory = isInMemory;
    context->device = isInMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!context->device) return nullptr;

    std::vector<ALCint> settings;
    const auto set = [&](ALCint name, ALCint value) { settings.insert(settings.end(), {name, value}); };
    set(ALC_FREQUENCY, kSampleRate);
    set(ALC_REFRESH, kMixesPerSecond);
    set(ALC_HRTF_SOFT, ALC_FALSE);
    set(ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE);
    if (isInMemory) {
        set(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
        set(ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT);
    }
    settings.push_back(0);
    context->handle = alcCreateContext(context->device, settings.data());
    if (!context->handle || !alcMakeContextCurrent(context->handle)) return nullptr;
    alDistanceModel(AL_NONE);  // a voice's gain has its distance in it
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(context)));
}

void AudioDevice::Update(std::span<const Voice> voices) {
    FadeOutAllBut(voices);
    // Enough to outlast a frame that takes twice as long as any of late, and the bite that the mixer has taken.
    const double streamLead = 2 * frameTime + 1.0 / kMixesPerSecond;
    for (const Voice& voice : voices) {
        if (const auto found = channels.find(voice.id); found != channels.end()) {
            found->second->Update(voice, streamLead);
        } else if (!voice.clip || voice.position < voice.clip->PreciseSeconds()) {
            auto channel = std::make_unique<AudioChannel>(voice.clip ? BufferOf(voice.clip) : nullptr);
            channel->Update(voice, streamLead);
            channels.emplace(voice.id, std::move(channel));
        }
    }
}

void AudioDevice::FadeOutAllBut(std::span<const Voice> voices) {
    for (auto& [id, channel] : channels) {
        if (std::ranges::find(voices, id, &Voice::id) != voices.end()) continue;
        channel->FadeOut();
        fading.push_back({std::move(channel), kFadeFrames});
    }
    std::erase_if(channels, [](const auto& entry) { return !entry.second; });
}

void AudioDevice::PassTime(double seconds) {
    if (context->isInMemory) {
        const std::size_t count = SampleCount(now + seconds) - SampleCount(now);
        const std::size_t start = mix.samples.size();
        mix.samples.resize(start + 2 * count);
        if (!isPaused && count > 0) alcRenderSamplesSOFT(context->device, &mix.samples[start], ALCsizei(count));
    }
    now += seconds;
    frameTime = std::max(frameTime * kFrameTimeMemory, std::min(seconds, double(Time::kLongestFrame)));
    for (FadingChannel& each : fading) --each.framesLeft;
    fading.remove_if([](const FadingChannel& each) { return each.framesLeft == 0; });
    std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
}

void AudioDevice::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused || context->isInMemory) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device);
}

std::shared_ptr<AudioBuffer> AudioDevice::BufferOf(const AudioClipPtr& clip) {
    std::shared_ptr<AudioBuffer>& buffer = buffers[clip];
    if (!buffer) {
        buffer = std::make_shared<AudioBuffer>();
        buffer->Fill(clip->Render());
    }
    return buffer;
}

}  // namespace polvera
