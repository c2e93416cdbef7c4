/*
 * Starts a sound only on a source that is idle, which is the rule that the kinds of audio object
 * share. Sources are looked up once, on creation, through the virtual SetAudioSource.
 */
#include "game/car/audio/audio_objects.h"

namespace polvera {

void AudioObject_Base::Play() {
    if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

void AudioObject_Base::Stop() {
    if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
}

void AudioObject_Base::SetAudioSource() {
    audioSource = object.Find<AudioSource>();
}

void AudioObject_Looped::PlayLooped() {
    if (!audioSource) return;
    // Play ignores a busy source, so without this a running loop would not start over.
    Stop();
    audioSource->SetClip(loopedClip);
    audioSource->loop = true;
    Play();
}

void AudioObject_Looped::StopLooped() {
    // The end clip marks a loop that has been stopped already, so a second call does not repeat
    // it.
    if (!audioSource || audioSource->GetClip() == endClip) return;
    audioSource->SetClip(endClip);
    audioSource->loop = false;
    Play();
}

void AudioObject_Overlapped::Play() {
    // When all sources are busy, the request is dropped.
    const auto idle = std::ranges::find_if(availableAudioSources, [](auto& source) { return !source->IsPlaying(); });
    if (idle != availableAudioSources.end()) (*idle)->Play();
}

void AudioObject_Overlapped::SetAudioSource() {
    AudioObject_Base::SetAudioSource();
    for (AudioSource* source : object.FindAll<AudioSource>()) availableAudioSources.emplace_back(source);
}

void AudioObject_Modify::PlayModificationSFX(Mods mod) {
    if (!audioSource) return;
    // Throws std::out_of_range for a kind that has no entry.
    audioSource->SetClip(modAudioDict.at(mod));
    Play();
}

}  // namespace polvera
