/*
 * Feeds the controls to a synthesiser whose output a looping spatial source streams. LoadModel
 * must come first, as it makes both.
 */
#include "engine/audio/engine_sound_player.h"

#include "engine/core/time.h"

namespace polvera {
namespace {

/// Seconds a rev counter's needle takes to go most of the way to new revs.
constexpr float kNeedleEase = 0.08f;

}  // namespace

void EngineSoundPlayer::LoadModel(std::span<const std::uint8_t> bytes) {
    // Parsed and built before any member changes, so a throw leaves the old model playing.
    auto loaded = std::make_unique<EngineSynth>(ParseEngineModel(bytes));
    // Read now because SetStream stops the source.
    const bool wasPlaying = IsPlaying();
    synth = std::move(loaded);
    if (!source) source = object.Add<AudioSource>(nullptr, output);
    source->isSpatial = true;
    source->minDistance = nearDistance;
    source->loop = true;
    source->SetStream(this, &EngineSoundPlayer::Fill);
    if (wasPlaying) source->Play();
}

void EngineSoundPlayer::Start() {
    if (synth && source && !source->IsPlaying()) source->Play();
}

void EngineSoundPlayer::Pause() {
    if (source) source->Pause();
}

void EngineSoundPlayer::OnFrame() {
    // With a model the needle never rests below idle: 900 of 7000 is about 0.13.
    const float revs = synth ? Clamp01(std::max(controls.rpm, synth->Model().idleRpm / synth->Model().maxRpm)) : 0;
    // The exponential makes the easing independent of the frame rate: 0.08 seconds covers 63% of
    // the gap, in one frame or several.
    visualRpm += (revs - visualRpm) * (1 - std::exp(-Time::UnscaledDelta() / kNeedleEase));
}

void EngineSoundPlayer::Fill(std::span<float> block) {
    synth->controls = controls;
    synth->Render(block);
}

}  // namespace polvera
