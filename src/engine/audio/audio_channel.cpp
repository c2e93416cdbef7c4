#include "engine/audio/audio_channel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace polvera {
namespace {

constexpr std::size_t kStreamBlock = 256;  // samples: 6 ms
/// Leaves room for a mixer group that is turned up.
constexpr float kHighestGain = 4;
/// The resamplers go from cheap to good. This one is cubic: the linear one makes a slowed-down sound buzz.
constexpr int kResampler = 2;

}  // namespace

AudioBuffer::AudioBuffer() {
    alGenBuffers(1, &handle);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &handle);
}

void AudioBuffer::Fill(const Waveform& sound) {
    const std::vector<std::int16_t> data = sound.To16Bit();
    channels = sound.channels;
    alBufferData(handle, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.data(),
                 ALsizei(data.size() * sizeof data[0]), kSampleRate);
}

AudioChannel::AudioChannel(std::shared_ptr<AudioBuffer> buffer) : clip(std::move(buffer)) {
    alGenSources(1, &handle);
    if (handle == 0) return;  // the device has hundreds; one more would not be heard anyway
    alSourcei(handle, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(handle, AL_MAX_GAIN, kHighestGain);
    alSourcei(handle, AL_SOURCE_RESAMPLER_SOFT, kResampler);
    if (!clip) return;
    alSourcei(handle, AL_BUFFER, ALint(clip->handle));
    alSourcei(handle, AL_DIRECT_CHANNELS_SOFT, clip->channels == 2);
}

AudioChannel::~AudioChannel() {
    if (handle != 0) alDeleteSources(1, &handle);
}

void AudioChannel::Update(const Voice& voice, double streamLead) {
    if (handle == 0) return;
    alSourcef(handle, AL_GAIN, voice.gain);
    alSourcef(handle, AL_PITCH, voice.pitch);
    // The library's space is right-handed: its listener looks down -z.
    alSource3f(handle, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    if (clip) {
        UpdateClip(voice);
    } else {
        UpdateStream(voice, streamLead);
    }
}

void AudioChannel::FadeOut() {
    if (handle != 0) alSourcef(handle, AL_GAIN, 0);
}

int AudioChannel::Read(int property) const {
    ALint value = 0;
    alGetSourcei(handle, property, &value);
    return value;
}

void AudioChannel::UpdateClip(const Voice& voice) {
    alSourcei(handle, AL_LOOPING, voice.loop);
    const int state = Read(AL_SOURCE_STATE);
    if (state != AL_INITIAL && !(state == AL_STOPPED && voice.loop)) return;
    const std::size_t last = SampleCount(voice.clip->PreciseSeconds()) - 1;
    alSourcei(handle, AL_SAMPLE_OFFSET, ALint(std::min(SampleCount(voice.position), last)));
    alSourcePlay(handle);
}

void AudioChannel::UpdateStream(const Voice& voice, double lead) {
    // Asked first: should the queue run dry after this, starting it again would repeat what has been played.
    const bool isStarting = Read(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(handle, 1, &buffer);
        queue.pop_front();
    }
    // One more than the lead, because the first is partly played.
    const std::size_t wanted = SampleCount(lead * voice.pitch) / kStreamBlock + 2;
    while (queue.size() < wanted) {
        Waveform block{std::vector<float>(kStreamBlock)};
        voice.stream(block.samples);
        if (queue.empty()) {
            for (std::size_t i = 0; i < kStreamBlock; ++i) block.samples[i] *= float(i) / kStreamBlock;
        }
        queue.emplace_back().Fill(block);
        alSourceQueueBuffers(handle, 1, &queue.back().handle);
    }
    if (isStarting) alSourcePlay(handle);
}

}  // namespace polvera
