/*
 * Keeps a source's state and place in its clip, and describes both as a Voice. Play starts or
 * resumes, Advance moves the place on and ends the clip, and MakeVoice combines them with volume,
 * mixer gain and distance. A source has either a clip or a stream; a stream has no length, so it
 * runs until it is paused or stopped.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/stage.h"

namespace polvera {
namespace {

constexpr float kHighestPitch = 4;
/// Seconds. Keeps rounding from putting off an end that is due exactly at the frame's time.
constexpr double kSlack = 1e-6;
/// Seconds of a clip that a device may be behind by, after a hitch, without being cut short.
constexpr double kLongestLag = 1;

}  // namespace

void AudioSource::SetClip(AudioClipPtr newClip) {
    if (newClip == clip && !stream) return;
    Stop();
    clip = std::move(newClip);
    stream = nullptr;
}

void AudioSource::Play() {
    // Not IsRunning: a neighbour's OnEnable may come before ours.
    if (!IsEnabled() || !object.IsActive()) return;
    // Advance divides by the clip's length when looping, so a clip without samples must never
    // start.
    if (!stream && (!clip || SampleCount(clip->PreciseSeconds()) == 0)) return;
    // Only a paused source keeps its place; Play on one that is already playing starts it over.
    if (std::exchange(state, State::Playing) != State::Paused) position = 0;
    voiceId = Audio::Get().StartVoice(*this);
}

void AudioSource::Pause() {
    // An ended source is left alone, so a later Play starts from the beginning.
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::Stop() {
    state = State::Stopped;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

float AudioSource::Speed() const {
    return Clamp(pitch, 0, kHighestPitch);
}

void AudioSource::Advance(double seconds) {
    if (!clip) return;
    const double length = clip->PreciseSeconds();
    position += seconds * Speed();
    if (state == State::Ended) {
        // The place runs on past the end: a 2 second clip ends at 2 and gives up its voice once
        // past 3.
        if (position > length + kLongestLag) Stop();
    } else if (loop) {
        // Keeps the overshoot, so the loop does not drift: 2.01 in a 2 second clip becomes 0.01.
        position = std::fmod(position, length);
    } else if (position >= length - kSlack) {
        position = std::max(position, length);
        state = State::Ended;
    }
}

Voice AudioSource::MakeVoice(const Transform* listener) {
    // Looping is dropped once the clip has ended, so setting loop during the tail does not restart
    // the sound.
    Voice voice{.id = voiceId, .clip = clip, .position = position, .loop = loop && IsPlaying(), .pitch = Speed()};
    voice.gain = Clamp01(volume) * (output ? output->Gain() : 1) * AudioListener::Volume();
    if (stream) voice.stream = [this](std::span<float> block) { Stage::Guarded(*this, [&] { stream(block); }); };
    if (isSpatial) {
        const Vec3 place = transform.Position();
        const Vec3 offset = listener ? listener->DirectionToLocal(place - listener->Position()) : place;
        voice.gain *= DistanceGain(Length(offset));
        voice.direction = Normalized(offset);
    }
    return voice;
}

float AudioSource::DistanceGain(float distance) const {
    if (distance <= minDistance) return 1;
    // With distances 1 and 500 the fade factor is 1 at 375.25, 0.5 at 437.625 and 0 at 500.
    return minDistance / distance * InverseLerp(maxDistance, Lerp(minDistance, maxDistance, 0.75f), distance);
}

float AudioListener::Volume() {
    return Audio::Get().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    Audio::Get().listenerVolume = Clamp01(volume);
}

void AudioListener::OnEnable() {
    Audio::Get().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Get().listeners, Ref<AudioListener>(this));
}

}  // namespace polvera
