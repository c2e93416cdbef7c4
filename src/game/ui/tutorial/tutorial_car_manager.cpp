/*
 * Swaps the player into a fixed tutorial car by rewriting the selected mod ids and tune in the
 * progress records, and later points the game back at record 0. SetTutorialCar comes first and
 * does not save; ResetTutorialCar, directly or through SkipTutorialResetCar, follows it and ends
 * in SetOriginalCar, which saves. ResetCarToPosition is separate from that pair and works with the
 * objects that OnFirstFrame finds outside the menu scene.
 */
#include "game/ui/tutorial/tutorial_car_manager.h"

#include "game/car/recovery/recover_car.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace polvera {
namespace {

/// The tutorial's own set-up of its car, and what the car is given back.
struct ModSetUp {
    Mods kind;
    int tutorial, restored;
};
// The last number is a constant, not the selection from before the tutorial: the spoiler goes to
// 20 and then to 1.
constexpr ModSetUp kSetUp[] = {{Mods::Spoiler, 20, 1},         {Mods::Rim, 22, 13},   {Mods::Color, 31, 24},
                               {Mods::Side_Decal, 5060312, 1}, {Mods::Camber, 10, 1}, {Mods::Caliper_Color, 5, 1}};

CarJson& CarRecord(int index) {
    return GameProgress::Instance->allData.cars.at(std::size_t(index));
}

}  // namespace

void TutorialCarManager::OnFirstFrame() {
    if (GameManager::IsMenuScene()) return;
    if (SceneObject* recover = FindObject("Canvas 2D/Main Panel/Recover Car")) recoverCar = recover->Find<RecoverCar>();
    if (SceneObject* canvas = FindObject("Tutorial Canvas")) tutorialManager = canvas->Find<TutorialManager>();
}

void TutorialCarManager::SetTutorialCar() {
    carIndex = std::max(GameProgress::GetCarIndex(carId), 0);
    GameManager& manager = *GameManager::Instance;
    manager.currentCarIndex = carIndex;
    // The id is read back through the index, so when a negative index has been raised to 0, index
    // and id still name the same car.
    manager.currentCarId = Database::Instance->allCars.at(std::size_t(carIndex)).Id();
    CarJson& car = CarRecord(carIndex);
    car.selectedTune = TuneType(tuneType);
    for (const ModSetUp& mod : kSetUp) car.mods[mod.kind].selectedModId = mod.tutorial;
}

void TutorialCarManager::ResetTutorialCar() {
    if (const int index = GameManager::Instance->currentCarIndex; index != 0) {
        CarJson& car = CarRecord(index);
        car.selectedTune = TuneType::Stock;
        for (const ModSetUp& mod : kSetUp) car.mods[mod.kind].selectedModId = mod.restored;
    }
    // Last, because it sets currentCarIndex to the first car, and the test above needs the index
    // as the race left it.
    SetOriginalCar();
}

void TutorialCarManager::SkipTutorialResetCar() {
    calledFromSkip = true;
    ResetTutorialCar();
}

void TutorialCarManager::SetOriginalCar() {
    GameManager& manager = *GameManager::Instance;
    manager.currentCarId = 0;
    manager.currentCarIndex = std::max(GameProgress::GetCarIndex(0), 0);
    GameProgress& progress = *GameProgress::Instance;
    progress.allData.selectedCarID = 0;
    CarJson& car = CarRecord(0);
    LockStatus& status = car.idAndStatusJson.status;
    if (calledFromSkip) status = LockStatus::Purchased;
    // After a skip the car stays Purchased; otherwise a Purchased car drops to Unlocked and other
    // states are kept.
    if (status == LockStatus::Purchased && !calledFromSkip) status = LockStatus::Unlocked;
    ModJson& paints = car.mods[Mods::Color];
    bool isFifthOwned = false;
    if (paints.idAndStatusList.size() > 4) {
        LockStatus& fifth = paints.idAndStatusList[4].status;
        if (fifth == LockStatus::Purchased && !calledFromSkip) fifth = LockStatus::Unlocked;
        isFifthOwned = fifth == LockStatus::Purchased;
    }
    // With the fifth paint Purchased, a skip selects 19; a normal finish has just lowered it to
    // Unlocked, so it selects 2, as does a list of fewer than five paints.
    paints.selectedModId = isFifthOwned && calledFromSkip ? 19 : 2;
    progress.SaveAllData();
}

void TutorialCarManager::ResetCarToPosition() {
    if (!tutorialManager) return;
    const Tutorial_SO* current = tutorialManager->CurrentTable();
    if (!current) return;
    currentTutorialStep = current->Step();
    const bool isEdge = currentTutorialStep == TutorialSteps::DriftPrinciples_EdgeDrift;
    if (!isEdge && currentTutorialStep != TutorialSteps::DriftPrinciples_NormalDrift) return;
    const auto& stepToGo = isEdge ? carReset_Drift_Edge_StepToGo : carReset_Drift_Normal_StepToGo;
    const Ref<SceneObject>& place = isEdge ? carReset_Drift_Edge : carReset_Drift_Normal;
    // Step and place are independent: if one is unset, the other half still happens.
    if (stepToGo) tutorialManager->GoToSpecificTutorialStep(*stepToGo);
    if (recoverCar && place) recoverCar->ResetCarToPositionAndRotation(place->transform);
}

}  // namespace polvera
