#pragma once

#include <string>

#include "engine/audio/engine_sound_player.h"
#include "engine/scene/component.h"
#include "game/car/audio/volume_converter.h"

namespace polvera {
inline namespace Torvane {
class VehicleAudio;
class VehicleController;
}  // namespace Torvane

/// The sound of the player's engine: loads the car's engine model into a player on the car, feeds it each frame with
/// what VehicleAudio simulates, applies the saved car volume, turns the race display's rev needle, pauses and resumes
/// with the game and fades out at the end of a race. In race scenes only. Should the model not load, the race goes on
/// without an engine sound, and `errorMessage` says why.
class CarEngineSoundDriver : public Component {
public:
    static constexpr const char* kRevNeedlePath = "Canvas 2D/Main Panel/REV Panel/Rev Needle Parent";

    Ref<VehicleAudio> vehicleAudio;
    Ref<VehicleController> vehicleController;
    /// The model's name in the resource store, under the output's sample rate.
    std::string engineName;
    /// 0..1, from the saved car volume.
    float volume = 1;
    float pitch = 1;
    float idleRPM = 600;
    Ref<EngineSoundPlayer> engineSimulator;
    bool EngineRunning = false;
    std::string errorMessage;
    Ref<Transform> revNeedle;
    /// Degrees; only z turns.
    Vec3 needleRotation{0};
    VolumeConverter volumeConverter;
    float inverseMaxRPM = 1.0f / 6000;

    void StartEngine();
    void PauseEngine();
    /// The end of a race: the engine fades to a murmur.
    void FadeOutCarVolume() { StartRoutine(FadeOutCarVolumeRoutine()); }
    void HandleSavedCarVolume();
    /// Throws, saying why, when the model cannot be loaded.
    void LoadEngine(std::string enginName);
    void SetEngineValues();
    void DestroyEngine();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine FadeOutCarVolumeRoutine();
};

}  // namespace polvera
