/*
 * Sorts a new car's components by type and switches off those the current scene does not need.
 * OnCreate collects everything except engine parts and passes the list to two filters that exclude
 * each other: one acts in the menu scene, the other in a race alone. In an online race both return
 * early and the car keeps all its scripts.
 */
#include "game/car/placement/script_disabler_on_car.h"

#include <typeinfo>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/line_renderer.h"
#include "game/car/placement/vehicle_load_event.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/game_manager.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/realtime/multiplayer_wheel_rotation.h"
#include "game/online/realtime/realtime_player_manager.h"
#include "platform/realtime/network_view.h"

namespace polvera {

namespace {

/// The engine's own parts, which hold the car together and draw it, rather than scripts that act.
bool IsEnginePart(const Component& component) {
    // These casts also match derived classes, so for example any kind of Collider counts as an
    // engine part.
    return dynamic_cast<const RigidBody*>(&component) || dynamic_cast<const Collider*>(&component) ||
           dynamic_cast<const WheelCollider*>(&component) || dynamic_cast<const Renderer*>(&component) ||
           dynamic_cast<const AudioSource*>(&component);
}

bool IsKeptInGarage(const Component& component) {
    // The typeid comparison matches the exact type only: a class derived from one of these three
    // would be switched off in the garage. IsMultiplayerScript compares in the same way.
    const std::type_info& type = typeid(component);
    return type == typeid(VehicleLoadEvent) || type == typeid(VehicleController) || type == typeid(ModPartsOnCar);
}

/// The online race's parts of a car.
bool IsMultiplayerScript(const Component& component) {
    const std::type_info& type = typeid(component);
    return type == typeid(MultiplayerWheelRotation) || type == typeid(Realtime_PlayerManager) ||
           type == typeid(MultiplayerPositionCorrection) || type == typeid(Realtime_RaceStartTimer) ||
           type == typeid(NetworkView) || type == typeid(NetworkTransformView);
}

}  // namespace

void ScriptDisablerOnCar::OnCreate() {
    std::vector<Component*> scripts;
    for (Component* each : object.FindAll<Component>()) {
        // Engine parts never enter the list, so neither filter can switch off the body, colliders
        // or sound by mistake.
        if (!IsEnginePart(*each)) scripts.push_back(each);
    }
    MainMenu_Scripts_to_ENABLE(scripts);
    InGame_Scripts_SinglePlayer_to_DISABLE(scripts);
}

void ScriptDisablerOnCar::MainMenu_Scripts_to_ENABLE(const std::vector<Component*>& scripts) {
    if (!GameManager::IsMenuScene()) return;
    // Despite the method's name nothing is switched on here; the kept scripts are merely left as
    // they are. A new script that the garage needs must be added to IsKeptInGarage.
    for (Component* script : scripts) {
        if (!IsKeptInGarage(*script)) script->SetEnabled(false);
    }
    DisableLineRenderer();
}

void ScriptDisablerOnCar::InGame_Scripts_SinglePlayer_to_DISABLE(const std::vector<Component*>& scripts) {
    // Without a GameManager the race counts as one alone, and the online parts go off.
    if (GameManager::IsMenuScene() || (GameManager::Instance && GameManager::Instance->isMultiplayer)) return;
    for (Component* script : scripts) {
        if (IsMultiplayerScript(*script)) script->SetEnabled(false);
    }
    DisableLineRenderer();
}

void ScriptDisablerOnCar::DisableLineRenderer() {
    if (auto* line = object.Find<LineRenderer>()) line->SetEnabled(false);
}

}  // namespace polvera
