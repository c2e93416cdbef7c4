#include "scenes/cars/car_sound.h"

#include "art/sounds/engine_voices.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/car/audio/vehicle_audio.h"

namespace polvera {
namespace {

/// The shares of the highest revs at which the gearbox shifts up and down.
constexpr float kShiftUpShare = 5.0f / 6, kShiftDownShare = 5.0f / 12;
/// Metres within which the car's own sounds are at full volume: the chase camera is inside it.
constexpr float kNearDistance = 6;

/// Null where the sounds are not served, as in a test of the car alone: the car is then silent.
AudioClipPtr CarClip(std::string_view name) {
    return Resources::TryLoad<const AudioClip>("Sounds/Car/" + std::string(name));
}

MixerGroupPtr EffectsGroup() {
    const auto mixer = Resources::TryLoad<AudioMixer>("Mixers/Effects");
    return mixer ? mixer->Group("Effects") : nullptr;
}

Ref<AudioSource> AddSource(SceneObject& sounds, std::string name, const AudioClipPtr& clip,
                           const MixerGroupPtr& output) {
    auto& source = sounds.AddChild(std::move(name)).Add<AudioSource>(clip, output);
    source.isSpatial = true;
    source.minDistance = kNearDistance;
    source.loop = clip != nullptr;
    return source;
}

}  // namespace

void AddCarSound(SceneObject& car, std::string_view carName) {
    const MixerGroupPtr output = EffectsGroup();
    auto& audio = car.Get<VehicleAudio>();
    auto& driver = car.Add<CarEngineSoundDriver>();
    driver.engineName = std::string(carName);
    if (const auto voice = art::EngineVoiceOf(carName)) {
        audio.engine.idleRpm = voice->model.idleRpm;
        audio.engine.maxRpm = voice->model.maxRpm;
        audio.engine.gears = voice->gears;
        audio.engine.gearUpRpm = kShiftUpShare * voice->model.maxRpm;
        audio.engine.gearDownRpm = kShiftDownShare * voice->model.maxRpm;
        if (voice->blowOff) audio.engineExtras.turboDumpClip = CarClip("Blow-off");
    }

    SceneObject& sounds = car.AddChild("Sounds");
    audio.wheels.skidAudioSource = AddSource(sounds, "Skid", CarClip("Skid"), output);
    audio.drags.hardDragAudioSource = AddSource(sounds, "Hard Drag", CarClip("Hard Drag"), output);
    audio.drags.softDragAudioSource = AddSource(sounds, "Soft Drag", CarClip("Soft Drag"), output);
    audio.audioClipTemplate = AddSource(sounds, "One Shot", nullptr, output);
    audio.drags.scratchAudioClip = CarClip("Scratch");
    audio.impacts.hardImpactAudioClip = CarClip("Hard Impact");
    audio.impacts.softImpactAudioClip = CarClip("Soft Impact");
}

}  // namespace polvera
