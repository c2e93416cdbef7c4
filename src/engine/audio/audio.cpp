/*
 * Lists the sources that have a voice, moves their time on and gives the device the whole set at
 * each update. Their time runs without a device too, so one opened later can join in midway.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace polvera {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::Prepare(const AudioClipPtr& clip) {
    if (clip && Get().device) Get().device->Prepare(clip);
}

bool Audio::SetOutput(AudioOutput output) {
    // The old device goes first: its destructor clears the library's current context, which would
    // otherwise be the new one's.
    device.reset();
    if (output == AudioOutput::None) return true;
    device = output == AudioOutput::Speakers ? AudioDevice::OpenSpeakers() : AudioDevice::OpenMemory();
    if (device) device->SetPaused(isPaused);
    return device != nullptr;
}

Waveform Audio::TakeMix() {
    return device ? device->TakeMix() : Waveform{.channels = 2};
}

void Audio::BeginFrame(double realSeconds) {
    UpdateVoices();  // for what was done between the frames
    // Even when paused, so that a memory mix gets its silence.
    if (device) device->PassTime(realSeconds);
    if (isPaused) return;
    for (const Ref<AudioSource>& source : sources) {
        if (source && source->HasVoice()) source->Advance(realSeconds);
    }
}

void Audio::SetPaused(bool paused) {
    isPaused = paused;
    if (device) device->SetPaused(paused);
}

std::uint64_t Audio::StartVoice(AudioSource& source) {
    if (std::ranges::find(sources, Ref<AudioSource>(source)) == sources.end()) sources.emplace_back(source);
    // A fresh number makes the device fade the source's old channel and start another.
    return ++lastVoiceId;
}

void Audio::UpdateVoices() {
    // Before the loop below, which dereferences every source left.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->HasVoice(); });
    if (!device) return;
    const Transform* listener = listeners.empty() ? nullptr : &listeners.back()->transform;
    std::vector<Voice> voices;
    for (const Ref<AudioSource>& source : sources) voices.push_back(source->MakeVoice(listener));
    device->Update(voices);
}

}  // namespace polvera
