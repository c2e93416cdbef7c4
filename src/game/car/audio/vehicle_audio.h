#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace polvera {

class ExhaustFire;

inline namespace Torvane {

class VehicleController;

/// The car's simulated engine and its own effect sounds, beside its VehicleController. Wheel rpm follows the speed, an
/// automatic gearbox picks the gear from it, and the engine's rpm and loudness follow; the engine sound itself is the
/// CarEngineSoundDriver's, which reads them. It plays the tyres' skid, the body's drag and scratches against walls,
/// the impacts, and the turbo's blow-off with the exhaust flame. Being the car's listener of impacts, it is also what
/// makes the car report them, and so raise the crash event. Every sound whose source or clip is not set is skipped.
class VehicleAudio : public Component {
public:
    struct Engine {
        float idleRpm = 600;
        float idleVolume = 0.4f;
        float maxRpm = 6000;
        float maxVolume = 0.6f;
        float throttleRpmBoost = 500;
        float throttleVolumeBoost = 0.4f;
        float wheelsToEngineRatio = 16;
        int gears = 5;
        float gearDownRpm = 2500;
        float gearUpRpm = 5000;
        /// Lerp factors a second for the engine's rpm, after a shift up and after one down.
        float gearUpRpmRate = 5;
        float gearDownRpmRate = 6;
        /// Lerp factors a second for the loudness, rising and falling.
        float volumeChangeRateUp = 48;
        float volumeChangeRateDown = 16;
    };

    struct EngineExtras {
        AudioClipPtr turboDumpClip;
        float turboDumpMinRpm = 5000;
        float turboDumpMinInterval = 2;         // s
        float turboDumpMinThrottleTime = 0.3f;  // s
        float turboDumpVolume = 0.5f;
    };

    struct Wheels {
        Ref<AudioSource> skidAudioSource;
        /// m/s of combined tyre slip.
        float skidMinSlip = 2;
        float skidMaxSlip = 7;
        float skidMinPitch = 0.9f;
        float skidMaxPitch = 0.8f;
        float skidMaxVolume = 0.75f;
    };

    struct Impacts {
        AudioClipPtr hardImpactAudioClip;
        AudioClipPtr softImpactAudioClip;
        float minSpeed = 0.1f;  // m/s
        float maxSpeed = 10;    // m/s
        float minPitch = 0.3f;
        float maxPitch = 0.6f;
        float randomPitch = 0.2f;
        float minVolume = 0.7f;
        float maxVolume = 1;
        float randomVolume = 0.2f;
    };

    struct Drags {
        Ref<AudioSource> hardDragAudioSource;
        Ref<AudioSource> softDragAudioSource;
        float minSpeed = 2;   // m/s
        float maxSpeed = 20;  // m/s
        float minPitch = 0.6f;
        float maxPitch = 0.8f;
        float minVolume = 0.8f;
        float maxVolume = 1;
        AudioClipPtr scratchAudioClip;
        float scratchRandomThreshold = 0.02f;
        float scratchMinSpeed = 2;        // m/s
        float scratchMinInterval = 0.2f;  // s
        float scratchMinPitch = 0.7f;
        float scratchMaxPitch = 1.1f;
        float scratchMinVolume = 0.9f;
        float scratchMaxVolume = 1;
    };

    Engine engine;
    EngineExtras engineExtras;
    Wheels wheels;
    Impacts impacts;
    Drags drags;

    /// The source that one-shot sounds are made like: their output, distances and place in the tree.
    Ref<AudioSource> audioClipTemplate;
    /// Lerp factor a second.
    float skidRatioChangeRate = 40;
    /// m/s below which a drag is silent.
    float dragCutoutSpeed = 0.01f;

    /// -1 in reverse, 0 in neutral, 1 and up forward.
    int simulatedGear() const { return m_gear; }
    float simulatedEngineRpm() const { return m_engineRpm; }
    /// The engine's smoothed loudness, 0..1 and a little over with the throttle.
    float EngineVolume() const { return engineVolume; }
    /// True in the frame that the gear changed.
    bool gearChange = false;
    /// Where the last blow-off was heard.
    Vec3 exhaustPos{0};

    void VerifyAudioSources() {}
    void StopAudio(const Ref<AudioSource>& source) {
        if (source) source->Stop();
    }

private:
    /// rpm a second.
    static constexpr float wheelsRpmChangeRateLimit_Acc = 120, wheelsRpmChangeRateLimit_Dec = 400;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void DoEngineAudio();
    void DoEngineExtraAudio();
    void DoBodyDragAudio();
    void DoTireAudio();
    void DoImpactAudio();
    void ProcessVolume(float loudness, float changeRateUp, float changeRateDown);
    void ProcessContinuousAudio(const Ref<AudioSource>& source, float ratio, float minPitch, float maxPitch,
                                float minVolume, float maxVolume);
    void ProcessSpeedBasedAudio(const Ref<AudioSource>& source, float speed, float cutoutSpeed, float minSpeed,
                                float maxSpeed, float cutoutPitch, float minPitch, float maxPitch, float minVolume,
                                float maxVolume);
    void PlayOneTime(const AudioClipPtr& clip, Vec3 position, float volume, float pitch = 1);

    float wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
    Ref<VehicleController> m_vehicle;
    float m_engineRpm = 0;
    float m_engineThrottleRpm = 0;
    float m_engineRpmDamp = 0;
    float m_wheelsRpm = 0;
    int m_gear = 0;
    int m_lastGear = 0;
    float m_skidRatio = 0;
    float m_lastScratchTime = 0;
    float m_lastTurboDumpTime = 0;
    float m_lastThrottleInput = 0;
    float m_lastThrottlePressedTime = 0;
    Ref<ExhaustFire> exhaustFire;
    float engineVolume = 0;
};

}  // namespace Torvane
}  // namespace polvera
