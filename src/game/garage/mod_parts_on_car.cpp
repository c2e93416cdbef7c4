/*
 * Finds the changeable parts of a car model when it is created and later fits the saved
 * modifications to them. The lookups fill the public fields, and a modification's ApplyMod
 * receives this component to work on. SetSavedModsOnCar goes through every kind the current car
 * has and hands each to SetSavedModOnCar, which is also used alone to undo one tried part.
 */
#include "game/garage/mod_parts_on_car.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/render/lod_group.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void ModPartsOnCar::OnCreate() {
    // Has to run first: the wheel search stops when no body renderer has been found.
    FindBodyAndGlassColor();
    FindRimsAndCalipers();
    FindSpoiler();
    FindHeadlightsAndDealWithIt();
}

void ModPartsOnCar::FindBodyAndGlassColor() {
    SceneObject* body = object.FindChild("Body/body");
    if (!body) return;
    bodyRenderer = body->Get<MeshRenderer>();
    const std::vector<MaterialPtr>& materials = bodyRenderer->OwnMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        // The names are those of the body's own material copies, hence the suffix. If two
        // materials share a name, the later one wins.
        if (materials[i]->name == "bodycolor (Instance)") bodyColorIndex = int(i);
        if (materials[i]->name == "windows (Instance)") glassColorIndex = int(i);
    }
    // The messages appear only in debug mode, but the index stays -1 either way and BodyMaterial
    // throws when it is asked for it.
    if (!TDebug::DebugModeOn()) return;
    if (bodyColorIndex == -1) Log::Error("Araba/body/mesh renderer uzerinde bodycolor mat yok");
    if (glassColorIndex == -1) Log::Error("Araba/body/mesh renderer uzerinde windows mat yok");
}

void ModPartsOnCar::FindRimsAndCalipers() {
    if (!bodyRenderer) return;
    const VehicleController& vehicle = object.Get<VehicleController>();
    for (std::size_t w = 0; w < vehicle.wheels.size(); ++w) {
        const Wheel& wheel = vehicle.wheels[w];
        SceneObject& holder = wheel.wheelTransform->object;
        std::vector<Ref<MeshRenderer>> renderers;
        for (MeshRenderer* renderer : holder.FindAllInChildren<MeshRenderer>()) renderers.emplace_back(renderer);
        const Ref<LodGroup> group = holder.Find<LodGroup>();
        // Both lists get one entry in the same pass, so the same index means the same wheel in
        // each.
        lodGroupAndMeshRenderers_List.emplace_back(group, renderers);
        lodGroupAndWheelModels_List.emplace_back(group, renderers);
        // The caliper array has four places; a wheel beyond them gets no caliper entry.
        if (w < caliperRenderers.size()) {
            caliperRenderers[w] = wheel.caliperTransform->object.Child("Caliper").Get<MeshRenderer>();
        }
    }
}

void ModPartsOnCar::FindSpoiler() {
    if (SceneObject* mount = object.FindChild("spoiler")) spoilerTransform = mount->transform;
}

void ModPartsOnCar::FindHeadlightsAndDealWithIt() {
    SceneObject* lights = object.FindChild("HeadLights");
    if (!lights) return;
    headLights = lights->transform;
    // The game manager and its selected track may both be absent, which counts as day. The lights
    // go on only outside the menu scene, on a track that requires them.
    const GameManager* game = GameManager::Instance.Get();
    const bool isNight = game && game->selectedTrack_SO && game->selectedTrack_SO->isHeadlightRequires;
    lights->SetActive(!GameManager::IsMenuScene() && isNight);
}

Material& ModPartsOnCar::BodyMaterial(int index) const {
    if (!bodyRenderer || index < 0) throw std::runtime_error("the car's body has no such material");
    return bodyRenderer->OwnMaterial(std::size_t(index));
}

void ModPartsOnCar::SetSavedModsOnCar() {
    if (object.tag != "Player" || !bodyRenderer) return;
    const int index = GameManager::Instance->currentCarIndex;
    for (const auto& [mod, choices] : Database::Instance->allCars.at(index).specificModificationLists) {
        SetSavedModOnCar(index, mod, -1);
    }
}

void ModPartsOnCar::SetSavedModOnCar(int currentCarIndex, Mods mod, int modId) {
    // Set before the modification is applied, since ApplyMod gets this component and the livery
    // folder depends on the id.
    attachedCarId = GameProgress::GetCarID(currentCarIndex);
    if (modId == -1) modId = GameProgress::Instance->allData.cars.at(currentCarIndex).mods.at(mod).selectedModId;
    const auto& choices = Database::Instance->allCars.at(currentCarIndex).GetModificationListForSelectedMod(mod);
    const Modification& chosen = *choices.at(GameProgress::GetModIndex(currentCarIndex, mod, modId));
    // A part that cannot be fitted, such as paint on a body without the paint material, is logged
    // and skipped, so the loop in SetSavedModsOnCar goes on to the other kinds.
    try {
        chosen.ApplyMod(*this);
    } catch (const std::exception& error) {
        Log::Error("{}: cannot fit {} {}: {}", object.name, EnumName(mod), chosen.Id(), error.what());
    }
}

}  // namespace polvera
