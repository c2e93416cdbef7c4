/*
 * Drives the engine sound of a car from its simulated revs, gear and throttle, and turns the rev
 * needle by what the sound player reports. OnCreate finds the car's parts, OnFirstFrame loads and
 * starts the engine, and OnFrame then feeds the player. The volume field is shared: the saved
 * setting writes it, the fade lowers it and OnFrame multiplies it into the sound.
 */
#include "game/car/audio/car_engine_sound_driver.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "game/car/audio/vehicle_audio.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {
namespace {

/// The fade at the end of a race: volume lost a second, and where it stops.
constexpr float kFadeRate = 0.5f;
constexpr float kFadeFloor = 0.1f;
/// Degrees of the needle at no revs and the swing to full revs.
constexpr float kNeedleRest = 22, kNeedleSwing = -44;

}  // namespace

void CarEngineSoundDriver::OnCreate() {
    volumeConverter = VolumeConverter{};
    // In the menu the vehicle's parts are not looked up, yet OnFirstFrame still loads and starts
    // the engine there.
    if (GameManager::IsMenuScene()) return;
    vehicleAudio = object.Find<VehicleAudio>();
    vehicleController = object.Find<VehicleController>();
    if (SceneObject* needle = FindObject(kRevNeedlePath)) revNeedle = needle->transform;
    if (vehicleAudio) {
        idleRPM = vehicleAudio->engine.idleRpm;
        // Kept as an inverse so that OnFrame can scale by multiplying: with a maximum of 8000,
        // 4000 revs become 0.5.
        inverseMaxRPM = 1 / vehicleAudio->engine.maxRpm;
    }
}

void CarEngineSoundDriver::OnEnable() {
    Listen(EventManager::OnSettingsChanged, &CarEngineSoundDriver::HandleSavedCarVolume);
}

void CarEngineSoundDriver::OnFirstFrame() {
    // The race's display may have been made after the car.
    if (!revNeedle && !GameManager::IsMenuScene()) {
        if (SceneObject* needle = FindObject(kRevNeedlePath)) revNeedle = needle->transform;
    }
    SetEngineValues();
}

void CarEngineSoundDriver::SetEngineValues() {
    // A failure to load is kept as text and goes no further, so it does not stop the car. The
    // steps after the one that failed are skipped.
    try {
        LoadEngine(engineName);
        StartEngine();
        HandleSavedCarVolume();
    } catch (const std::exception& error) {
        errorMessage = error.what();
    }
}

void CarEngineSoundDriver::LoadEngine(std::string enginName) {
    // The model depends on the output's sample rate: at 48000, the path is 48000, a backslash and
    // the engine's name.
    const std::string path = fmt::format("{}\\{}", Audio::OutputSampleRate(), enginName);
    engineSimulator = nullptr;
    EngineRunning = false;
    // Adding to an object that is on its way out would give a player that never plays.
    if (!object.IsActive()) throw std::runtime_error("Failed to instantiate Car class");
    EngineSoundPlayer* player = object.Find<EngineSoundPlayer>();
    // A player from an earlier load is used again, so loading twice does not add a second one.
    if (!player) player = &object.Add<EngineSoundPlayer>();
    engineSimulator = player;
    if (!engineSimulator) throw std::runtime_error("The engine sound player could not be added to the car");
    const std::shared_ptr<const BinaryAsset> asset = Resources::TryLoad<const BinaryAsset>(path);
    if (!asset) throw std::runtime_error("No asset:" + path);
    const std::vector<std::uint8_t> bytes = asset->bytes;
    Resources::ReleaseUnused();
    engineSimulator->LoadModel(bytes);
    engineSimulator->SetVolume(volume);
}

void CarEngineSoundDriver::StartEngine() {
    if (engineSimulator) engineSimulator->Start();
    EngineRunning = true;
}

void CarEngineSoundDriver::PauseEngine() {
    if (engineSimulator) engineSimulator->Pause();
    EngineRunning = false;
}

void CarEngineSoundDriver::DestroyEngine() {
    engineSimulator = nullptr;
    EngineRunning = false;
}

void CarEngineSoundDriver::HandleSavedCarVolume() {
    // The setting is saved in decibels, while the player and the fade work with a linear factor.
    volume = VolumeConverter::DecibelToLinear(SaveManager::GetCarVolume());
    if (!engineSimulator) return;
    engineSimulator->SetPitch(pitch);
    engineSimulator->SetVolume(volume);
}

void CarEngineSoundDriver::OnFrame() {
    // Needs all three parts, so nothing is sent while any of them is missing.
    if (!engineSimulator || !vehicleAudio || !vehicleController) return;
    engineSimulator->SetVolume(vehicleAudio->EngineVolume() * volume);
    // Negative input opens the throttle as far as positive input of the same size.
    engineSimulator->SetThrottle(std::abs(vehicleController->throttleInput));
    engineSimulator->SetRpm(vehicleAudio->simulatedEngineRpm() * inverseMaxRPM);
    engineSimulator->SetGear(vehicleAudio->simulatedGear());
    if (revNeedle) {
        // No revs give 22 degrees, half revs 0 and full revs -22.
        needleRotation = {0, 0, engineSimulator->VisualRpm() * kNeedleSwing + kNeedleRest};
        revNeedle->SetRotation(Euler(needleRotation.x, needleRotation.y, needleRotation.z));
    }
}

// Only lowers the field and relies on OnFrame to pass it to the player. From 1 the fade takes
// about 1.8 seconds, and the last step may end slightly below the floor. A volume already at the
// floor or under it is left as it is. If the settings change midway, the saved volume returns and
// the fade goes on from there.
Routine CarEngineSoundDriver::FadeOutCarVolumeRoutine() {
    while (volume > kFadeFloor) {
        volume -= kFadeRate * Time::Delta();
        co_yield NextFrame;
    }
}

}  // namespace polvera
