/*
 * Turns the vehicle's speed and throttle into a simulated gear, engine rpm and loudness, and plays
 * the car's other sounds from slip, drag and impact data. Each frame the engine step runs first,
 * because the turbo step reads its rpm and gear change; drag and tyres follow. Impacts come in
 * through a callback registered while the component is enabled. Looping sounds reuse their given
 * sources, while short ones get a temporary object that destroys itself.
 */
#include "game/car/audio/vehicle_audio.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {
namespace {

/// The sounds' own chance, apart from the rules' source, so that hearing a car never changes a race.
Random& SoundChance() {
    static PerRun<Random> chance;
    return *chance;
}

float RandomAround(float spread) {
    return SoundChance().Range(-spread, spread);
}

}  // namespace

void VehicleAudio::OnCreate() {
    exhaustFire = object.FindInChildren<ExhaustFire>(Inactive::Include);
    wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
}

void VehicleAudio::OnEnable() {
    m_vehicle = object.Find<VehicleController>();
    if (m_vehicle) {
        m_vehicle->processContacts = true;
        m_vehicle->computeExtendedTireData = true;
        m_vehicle->onImpact.Add(this, &VehicleAudio::DoImpactAudio);
    }
    // The top-gear formula subtracts two from the gear count, and its branch starts at second
    // gear, so fewer than two would break it.
    engine.gears = std::max(engine.gears, 2);
    // Without this starting rate the rpm's Lerp factor would be 0, and the engine would stay at 0
    // rpm until the first gear change.
    m_engineRpmDamp = engine.gearUpRpmRate;
    m_wheelsRpm = 0;
}

void VehicleAudio::OnDisable() {
    if (m_vehicle) m_vehicle->onImpact.Remove(this, &VehicleAudio::DoImpactAudio);
}

void VehicleAudio::OnFrame() {
    if (!m_vehicle) return;
    DoEngineAudio();
    DoEngineExtraAudio();
    DoBodyDragAudio();
    DoTireAudio();
    // Stored last: the steps above compare this frame's gear and throttle with the previous
    // frame's, and would see no change if these were updated sooner.
    m_lastGear = m_gear;
    m_lastThrottleInput = m_vehicle->throttleInput;
}

void VehicleAudio::DoEngineAudio() {
    gearChange = false;
    const float delta = Time::Delta();
    const float throttle = m_vehicle->throttleInput;
    // 3.6 turns m/s into km/h. At 10 m/s the goal is 288 wheel rpm, or 4608 engine rpm at the
    // default ratio of 16; at 120 rpm a second it takes 2.4 s to get there from rest.
    m_wheelsRpm = MoveTowards(m_wheelsRpm, m_vehicle->speed() * 3.6f * 8, wheelsRpmChangeRateLimit * delta);
    const float rpm = m_wheelsRpm * engine.wheelsToEngineRatio;
    float target = 0;
    if (std::abs(m_wheelsRpm) < 1) {
        m_gear = 0;
        target = engine.idleRpm + std::abs(rpm);
    } else if (rpm < 0) {
        m_gear = -1;
        target = engine.idleRpm + std::abs(rpm);
    } else if (const float firstGearTop = engine.gearUpRpm - engine.idleRpm; rpm < firstGearTop) {
        m_gear = 1;
        target = rpm + engine.idleRpm;
        wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
    } else {
        // From second gear on, each gear covers one span and its rpm restarts at gearDownRpm. With
        // the defaults, 4608 rpm is 208 past first gear's 4400, so the gear is int(208 / 2500) + 2
        // = 2 and the target 2708.
        const float past = rpm - firstGearTop;
        const float span = std::max(engine.gearUpRpm - engine.gearDownRpm, 1.0f);  // rpm a gear: never none
        int gear = int(past / span) + 2;
        // Slowing down through the gears lets the wheels' rpm fall faster.
        if (gear < m_gear) wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Dec;
        if (gear > m_gear) wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
        if (gear > engine.gears) {
            gear = engine.gears;
            // Joins on without a jump: with five gears, 10000 past first gear gives 10000 - 7500 +
            // 2500 = 5000, where the fifth gear's span ends. The clamp below then stops the rise
            // at maxRpm.
            target = past - span * float(engine.gears - 2) + engine.gearDownRpm;  // top gear keeps on rising
        } else {
            target = std::fmod(past, span) + engine.gearDownRpm;
        }
        m_gear = gear;
    }
    target = Clamp(target, 10, engine.maxRpm);

    if (m_gear != m_lastGear) {
        // The rate chosen at a shift stays in force until the next one.
        m_engineRpmDamp = m_gear > m_lastGear ? engine.gearUpRpmRate : engine.gearDownRpmRate;
        gearChange = true;
    }
    const float factor = m_engineRpmDamp * delta;
    m_engineRpm = Lerp(m_engineRpm, target + (throttle > 0.5f ? 0.2f : 0), factor);
    m_engineThrottleRpm = Lerp(m_engineThrottleRpm, throttle * engine.throttleRpmBoost, factor);

    // The throttle's extra rpm counts for loudness only and is kept out of simulatedEngineRpm.
    // Settled at 600 rpm with full throttle, 1100 gives t of about 0.09 and a volume of 0.42, plus
    // 0.4 for the throttle.
    const float t = InverseLerp(engine.idleRpm, engine.maxRpm, m_engineRpm + m_engineThrottleRpm);
    const float loudness =
        Lerp(engine.idleVolume, engine.maxVolume, t) + std::abs(throttle) * engine.throttleVolumeBoost;
    ProcessVolume(loudness, engine.volumeChangeRateUp, engine.volumeChangeRateDown);
}

void VehicleAudio::ProcessVolume(float loudness, float changeRateUp, float changeRateDown) {
    // A frame of 1/60 s closes 0.8 of the gap at the default rising rate of 48, but about 0.27 at
    // the falling rate of 16.
    const float rate = loudness > engineVolume ? changeRateUp : changeRateDown;
    engineVolume = Lerp(engineVolume, loudness, Time::Delta() * rate);
}

void VehicleAudio::DoEngineExtraAudio() {
    const float now = Time::Now();
    if (!engineExtras.turboDumpClip || now - m_lastTurboDumpTime <= engineExtras.turboDumpMinInterval ||
        m_engineRpm <= engineExtras.turboDumpMinRpm) {
        return;
    }
    const float throttle = m_vehicle->throttleInput;
    const float delta = Time::Delta();
    // A quick lift of the pedal: over 1/60 s, a drop from 1 to 0.4 is -36 a second and counts,
    // while a slow release does not.
    const bool isReleased = throttle < 0.5f && delta > 0 && (throttle - m_lastThrottleInput) / delta < -20;
    const bool isUpshift = gearChange && m_gear > m_lastGear && m_lastGear > 0 && m_gear > 0;
    // Measured before the next line resets the time, or a lift straight to zero would always show
    // a hold of 0 s. The stored time is that of the last throttle below 0.2 seen here, not of a
    // press.
    const float heldTime = now - m_lastThrottlePressedTime;
    if (throttle < 0.2f) m_lastThrottlePressedTime = now;
    if (!(isReleased || isUpshift) || heldTime <= engineExtras.turboDumpMinThrottleTime) return;

    exhaustPos = exhaustFire ? exhaustFire->transform.Position() : transform.Position();
    PlayOneTime(engineExtras.turboDumpClip, exhaustPos, engineExtras.turboDumpVolume);
    m_lastTurboDumpTime = now;
    if (exhaustFire) exhaustFire->DoFlameAnimation();
}

void VehicleAudio::DoTireAudio() {
    float slip = 0;
    // Slip is summed over the wheels, not averaged: with the defaults, two wheels at 4.5 m/s give
    // 0.5 each and 1 together. A wheel with no ground material counts as on hard ground.
    for (const WheelData& wheel : m_vehicle->wheelData()) {
        if (wheel.groundMaterial && wheel.groundMaterial->surfaceType != SurfaceType::Hard) continue;
        slip += InverseLerp(wheels.skidMinSlip, wheels.skidMaxSlip, wheel.combinedTireSlip);
    }
    m_skidRatio = Lerp(m_skidRatio, slip, skidRatioChangeRate * Time::Delta());
    // The wider the slide's angle, the louder: a straight wheelspin hardly squeals.
    ProcessContinuousAudio(wheels.skidAudioSource, m_skidRatio, wheels.skidMinPitch, wheels.skidMaxPitch, 0,
                           wheels.skidMaxVolume * std::abs(m_vehicle->speedAngle()) * 0.01f);
}

void VehicleAudio::ProcessContinuousAudio(const Ref<AudioSource>& source, float ratio, float minPitch, float maxPitch,
                                          float minVolume, float maxVolume) {
    if (!source) return;
    source->pitch = Lerp(minPitch, maxPitch, ratio);
    source->volume = Lerp(minVolume, maxVolume, ratio);
    if (!source->IsPlaying()) source->Play();
    source->loop = true;
}

void VehicleAudio::DoBodyDragAudio() {
    const float speed = Length(m_vehicle->localDragVelocity());
    const bool isHard = m_vehicle->isHardDrag();
    // Both sources are updated every frame, and the one that does not match the surface gets speed
    // 0, which is below the cutout and stops it. The cutout must therefore stay above 0.
    ProcessSpeedBasedAudio(drags.hardDragAudioSource, isHard ? speed : 0, dragCutoutSpeed, drags.minSpeed,
                           drags.maxSpeed, 0, drags.minPitch, drags.maxPitch, drags.minVolume, drags.maxVolume);
    ProcessSpeedBasedAudio(drags.softDragAudioSource, isHard ? 0 : speed, dragCutoutSpeed, drags.minSpeed,
                           drags.maxSpeed, 0, drags.minPitch, drags.maxPitch, drags.minVolume, drags.maxVolume);

    const float now = Time::Now();
    // The random draw is made per frame, and only during a hard drag that is fast enough. At the
    // default 0.02, about one such frame in fifty passes, and the minimum interval then thins
    // these out.
    if (!drags.scratchAudioClip || speed <= drags.scratchMinSpeed || !isHard ||
        SoundChance().Value() >= drags.scratchRandomThreshold || now - m_lastScratchTime <= drags.scratchMinInterval) {
        return;
    }
    PlayOneTime(drags.scratchAudioClip, transform.PointToWorld(m_vehicle->localDragPosition()),
                SoundChance().Range(drags.scratchMinVolume, drags.scratchMaxVolume),
                SoundChance().Range(drags.scratchMinPitch, drags.scratchMaxPitch));
    m_lastScratchTime = now;
}

// Three bands: stopped below the cutout, fading in from silence up to minSpeed, then rising
// towards the maximum. With the drag defaults, 1 m/s gives a volume of about 0.4 and 11 m/s one of
// 0.9 at pitch 0.7.
void VehicleAudio::ProcessSpeedBasedAudio(const Ref<AudioSource>& source, float speed, float cutoutSpeed,
                                          float minSpeed, float maxSpeed, float cutoutPitch, float minPitch,
                                          float maxPitch, float minVolume, float maxVolume) {
    if (!source) return;
    if (speed < cutoutSpeed) {
        if (source->IsPlaying()) source->Stop();
        return;
    }
    if (speed < minSpeed) {
        const float ratio = InverseLerp(cutoutSpeed, minSpeed, speed);
        source->pitch = Lerp(cutoutPitch, minPitch, ratio);
        source->volume = Lerp(0, minVolume, ratio);
    } else {
        const float ratio = InverseLerp(minSpeed, maxSpeed, speed);
        source->pitch = Lerp(minPitch, maxPitch, ratio);
        source->volume = Lerp(minVolume, maxVolume, ratio);
    }
    if (!source->IsPlaying()) source->Play();
    source->loop = true;
}

void VehicleAudio::DoImpactAudio() {
    if (!impacts.hardImpactAudioClip && !impacts.softImpactAudioClip) return;
    const float speed = Length(m_vehicle->localImpactVelocity());
    if (speed <= impacts.minSpeed) return;
    const float ratio = InverseLerp(impacts.minSpeed, impacts.maxSpeed, speed);
    // A missing soft clip falls back to the hard one, but a hard impact without a hard clip stays
    // silent.
    const AudioClipPtr& clip = !impacts.softImpactAudioClip || m_vehicle->isHardImpact() ? impacts.hardImpactAudioClip
                                                                                         : impacts.softImpactAudioClip;
    if (!clip) return;
    PlayOneTime(clip, transform.PointToWorld(m_vehicle->localImpactPosition()),
                Lerp(impacts.minVolume, impacts.maxVolume, ratio) + RandomAround(impacts.randomVolume),
                Lerp(impacts.minPitch, impacts.maxPitch, ratio) + RandomAround(impacts.randomPitch));
}

void VehicleAudio::PlayOneTime(const AudioClipPtr& clip, Vec3 position, float volume, float pitch) {
    // The pitch limit also protects the division below that sets the object's lifetime.
    if (!clip || volume < 0.01f || pitch < 0.01f) return;
    SceneObject* shot = nullptr;
    AudioSource* like = audioClipTemplate.Get();
    if (like) {
        const std::string name = like->object.name + "(Clone)";
        SceneObject* parent = like->object.Parent();
        // With a template, the shot becomes its sibling, or a root object if it has no parent;
        // without one, it is a child of the car.
        shot = parent ? &parent->AddChild(name) : &CreateObject(name);
    } else {
        shot = &object.AddChild("One shot audio");
    }
    shot->transform.SetPosition(position);
    auto& source = shot->Add<AudioSource>(clip, like ? like->output : nullptr);
    source.isSpatial = true;
    if (like) {
        source.minDistance = like->minDistance;
        source.maxDistance = like->maxDistance;
    }
    source.volume = volume;
    source.pitch = pitch;
    source.Play();
    // Pitch stretches the playing time: a 2 s clip at pitch 0.5 needs its object for 4 s.
    shot->DestroyAfter(clip->Seconds() / pitch);
}

}  // namespace Torvane
}  // namespace polvera
