/*
 * Sets the brightness of a car's flares and its brake light material from the brake input and the
 * angle between the camera and the car. InitializeHeadLights has to run before
 * InitializeRearLight, which applies the resting brake value chosen there. While driving, the tyre
 * step calls BrakesOn and then HeadLightsActive for each wheel, so BrakesOn works with the angle
 * that the previous HeadLightsActive call measured.
 */
#include "game/car/vehicle/vehicle_visuals.h"

#include "game/car/vehicle/vehicle_view_config.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"

namespace polvera {
inline namespace Torvane {

namespace {

constexpr float kLitBrakeIntensity = 3;
constexpr float kNightBrakeIntensity = 2.2f;
constexpr float kHeadlightRamp = 15;  // degrees from the minimum angle to full flares
constexpr float kBrakeLightMaxAngle = 70;

std::vector<Ref<Flare>> FlaresUnder(SceneObject& car, std::string_view child) {
    std::vector<Ref<Flare>> flares;
    // Inactive flares are collected too; a car without the child yields an empty list.
    if (SceneObject* holder = car.FindChild(child))
        for (Flare* flare : holder->FindAllInChildren<Flare>(Inactive::Include)) flares.emplace_back(flare);
    return flares;
}

bool IsNightTrack() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->selectedTrack_SO && manager->selectedTrack_SO->isHeadlightRequires;
}

}  // namespace

void VehicleVisuals::InitializeHeadLights() {
    if (GameManager::IsMenuScene() || !IsNightTrack()) {
        isHeadLightActive = false;
        defaultBrakeLightsValue = 0;
        return;
    }
    isHeadLightActive = true;
    defaultBrakeLightsValue = kNightBrakeIntensity;
    headLightsFlare = FlaresUnder(object, "HeadLights");
    vehicleViewConfig = object.Find<VehicleViewConfig>();
    if (vehicleViewConfig) minAngleDifferefence = vehicleViewConfig->minAngleForHeadlight;
    numberOfFlares = int(headLightsFlare.size());
    // Makes the ramp start at 0.1. With a minimum of 90 degrees b is -5.3, so 90 degrees give 0.1
    // and 105 give 1. The slope constant_a and kHeadlightRamp therefore belong together.
    constant_b = 0.1f - constant_a * minAngleDifferefence;
}

void VehicleVisuals::InitializeRearLight() {
    brakeLightsFlares = FlaresUnder(object, "BrakeLights");
    if (SceneObject* camera = FindWithTag("MainCamera")) m_camera = camera->transform;
    brakeLight = nullptr;
    if (SceneObject* body = object.FindChild("Body/body")) {
        if (Renderer* renderer = body->Find<Renderer>()) {
            for (const MaterialPtr& material : renderer->OwnMaterials()) {
                // The first material whose name contains the word is taken; without one brakeLight
                // stays null.
                if (material && material->name.find("brakelights") != std::string::npos) {
                    brakeLight = material;
                    break;
                }
            }
        }
    }
    if (brakeLight) brakeLight->Set(intensity, defaultBrakeLightsValue);
    for (const Ref<Flare>& flare : brakeLightsFlares)
        if (flare) flare->brightness = 0;
}

void VehicleVisuals::BrakesOn(float brakeValue) {
    // A small angle means that the camera looks at the car from behind. A new brake value is taken
    // up only then, while switching off below works from any side.
    if (brakeValue != tempBrake && absAngleDifference < kBrakeLightMaxAngle) {
        if (brakeLight) brakeLight->Set(intensity, kLitBrakeIntensity);
        // Even a light touch shows: an input of 0.2 gives a brightness of 0.5.
        for (const Ref<Flare>& flare : brakeLightsFlares)
            if (flare) flare->brightness = Clamp(brakeValue, 0.5f, 1);
        tempBrake = brakeValue;
        brakesOn = true;
    } else if (brakeValue == 0 && brakesOn) {
        for (const Ref<Flare>& flare : brakeLightsFlares)
            if (flare) flare->brightness = 0;
        if (brakeLight) brakeLight->Set(intensity, defaultBrakeLightsValue);
        brakesOn = false;
    }
}

void VehicleVisuals::HeadLightsActive() {
    // The camera may not exist at initialization, so the search repeats until it is found.
    if (!m_camera) {
        if (SceneObject* camera = FindWithTag("MainCamera")) m_camera = camera->transform;
    }
    // Measured before the headlight check, since BrakesOn needs the angle on day tracks as well.
    if (m_camera) absAngleDifference = Angle(m_camera->Forward(), transform.Forward());
    if (!isHeadLightActive) return;
    const float angle = absAngleDifference;
    for (const Ref<Flare>& flare : headLightsFlare) {
        if (!flare) continue;
        if (angle < minAngleDifferefence) {
            if (flare->IsEnabled()) {
                flare->SetEnabled(false);
                flare->brightness = 0;
            }
        } else if (angle > minAngleDifferefence && angle < minAngleDifferefence + kHeadlightRamp) {
            // A flare hidden while the camera was behind the car has to be enabled again before
            // its brightness can show.
            if (!flare->IsEnabled()) flare->SetEnabled(true);
            flare->brightness = constant_a * angle + constant_b;
        } else if (flare->brightness != 1) {
            flare->brightness = 1;
        }
    }
}

}  // namespace Torvane
}  // namespace polvera
