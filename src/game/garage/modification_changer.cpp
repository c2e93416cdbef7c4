/*
 * While the preview is pressed, fits the current car's modifications one after another and turns
 * the camera rig round the car; on release it puts the selected ones back. OnPointerDown raises
 * ispressing, and OnFrame acts on the change: it restarts the routines at the start and stops them
 * at the end. Kinds with a live basket row are left alone throughout. The car, its index and the
 * selected ids are a snapshot that FindCarandFillSelectedMods must have taken first.
 */
#include "game/garage/modification_changer.h"

#include "engine/core/time.h"
#include "game/car/camera/main_menu_camera.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/mod_receipt_manager.h"
#include "game/garage/modification.h"

namespace polvera {

void ModificationChanger::OnCreate() {
    carsDatabase = &Database::Instance->allCars;
    previewButton = object.Find<Button>();
}

void ModificationChanger::OnEnable() {
    FindCarandFillSelectedMods();
    FillBasketDictionary();
}

void ModificationChanger::OnFirstFrame() {
    StartModCoroutines();
    if (!rotateCamera) rotateCamera = FindObject("Rotate Camera");
    if (!rotateCamera) {
        if (auto* rig = FindComponent<MainMenuCamera>()) rotateCamera = rig->object;
    }
    if (rotateCamera && !mainMenuCamera) mainMenuCamera = rotateCamera->Find<MainMenuCamera>();
}

// Points at the manager's own map, not a copy, so rows added later are seen here.
void ModificationChanger::FillBasketDictionary() {
    if (modReceiptManager) modAndReceiptItem_Dict = &modReceiptManager->modAndReceiptItem_Dict;
}

void ModificationChanger::OnPointerDown(const PointerEvent&) {
    FillBasketDictionary();
    ispressing = true;
}

void ModificationChanger::EnablePreviewButton() {
    FindCarandFillSelectedMods();
    if (previewButton) previewButton->interactable = true;
}

// Index and ids are taken together, so that they describe the same car. Without a player car
// modPartsOnCar is null and nothing gets fitted.
void ModificationChanger::FindCarandFillSelectedMods() {
    m_car = FindWithTag("Player");
    modPartsOnCar = m_car ? m_car->Find<ModPartsOnCar>() : nullptr;
    currentCarIndex = GameManager::Instance->currentCarIndex;
    FillSelectedMods();
}

// The ids stand in the map's order without their kinds; ReturnToSelectedMods matches them by
// position.
void ModificationChanger::FillSelectedMods() {
    selectedModIds.clear();
    for (const auto& [mod, saved] : GameProgress::Instance->allData.cars.at(std::size_t(currentCarIndex)).mods) {
        selectedModIds.push_back(saved.selectedModId);
    }
}

// Being in the map is not enough: a row counts only while its object is active and the row itself
// enabled.
bool ModificationChanger::CheckIfModInBasket(Mods mod) const {
    if (!modAndReceiptItem_Dict) return false;
    const auto row = modAndReceiptItem_Dict->find(mod);
    return row != modAndReceiptItem_Dict->end() && row->second && row->second->object.IsActive() &&
           row->second->IsEnabled();
}

void ModificationChanger::StartModCoroutines() {
    StartRoutine(ApplyCaliperColor());
    StartRoutine(ApplyCamber());
    StartRoutine(ApplyColor());
    StartRoutine(ApplyGlassColor());
    StartRoutine(ApplyRim());
    StartRoutine(ApplySideDecal());
    StartRoutine(ApplySpoiler());
    StartRoutine(ApplySusPension());
}

void ModificationChanger::OnFrame() {
    if (ispressing) {
        // controlFlag lags one step behind ispressing, so this block runs once per press and the
        // release branch once after it.
        if (!controlFlag) {
            if (mainMenuCamera) {
                mainMenuCamera->isDollyEnabled = false;
                mainMenuCamera->shouldCameraRender = true;
            }
            if (hold) hold->SetActive(true);
            controlFlag = true;
            StopAllRoutines();  // each routine judges the basket when it starts, so start them afresh
            StartModCoroutines();
        }
        if (mainMenuCamera) mainMenuCamera->isModificationChanger = true;
        TurnRig();
    } else if (controlFlag) {
        if (hold) hold->SetActive(false);
        controlFlag = false;
        if (mainMenuCamera) mainMenuCamera->SetCameraTarget(Mods::Color);
        // The routines must stop first, or one of them could fit another item over the selected
        // ones.
        StopAllRoutines();
        ReturnToSelectedMods();
        if (mainMenuCamera) mainMenuCamera->isModificationChanger = false;
    }
}

void ModificationChanger::TurnRig() {
    if (!rotateCamera) return;
    Transform& rig = rotateCamera->transform;
    const Vec3 centre = m_car ? m_car->transform.Position() : Vec3(0);
    // Position and rotation get the same turn, so the car keeps its place in the view. Scaling by
    // the frame time keeps the speed even: 30 over 0.02 s turns by 0.6.
    const Quat turn = AngleAxis(float(cameraSpeed) * Time::Delta(), kUp);
    rig.SetPosition(centre + turn * (rig.Position() - centre));
    rig.SetRotation(turn * rig.Rotation());
}

Routine ModificationChanger::ApplyKind(Mods kind) {
    const bool inBasket = CheckIfModInBasket(kind);
    for (;;) {
        // inBasket was read once, so a kind found in the basket idles until its routine is started
        // afresh.
        if (!ispressing || inBasket) {
            co_yield NextFrame;
            continue;
        }
        const Car_SO& car = carsDatabase->at(std::size_t(currentCarIndex));
        if (!car.specificModificationLists.contains(kind)) {
            co_yield NextFrame;
            continue;
        }
        carModifications = car.GetModificationListForSelectedMod(kind);
        const auto modifications = carModifications;  // another kind's routine may take the field meanwhile
        for (const auto& modification : modifications) {
            // The wait comes before the fitting: with changeSpeed 0.5, three items appear after
            // 0.5, 1.0 and 1.5 s.
            co_yield Seconds(changeSpeed);
            if (modPartsOnCar) modification->ApplyMod(*modPartsOnCar);
        }
        // With an empty list this is the only yield of the pass; without it the loop would never
        // hand back control.
        co_yield NextFrame;
    }
}

void ModificationChanger::ReturnToSelectedMods() {
    if (!modPartsOnCar) return;
    const Car_SO& car = carsDatabase->at(std::size_t(currentCarIndex));
    std::size_t n = 0;
    for (const auto& [mod, saved] : GameProgress::Instance->allData.cars.at(std::size_t(currentCarIndex)).mods) {
        const bool inBasket = CheckIfModInBasket(mod);
        const int id = n < selectedModIds.size() ? selectedModIds[n] : saved.selectedModId;
        // Counts skipped kinds as well, to stay in step with the ids: with {4, 2, 7} and the
        // second kind in the basket, the third still gets 7.
        ++n;
        if (inBasket || !car.specificModificationLists.contains(mod)) continue;
        for (const auto& modification : car.GetModificationListForSelectedMod(mod)) {
            if (modification->Id() == id) modification->ApplyMod(*modPartsOnCar);
        }
    }
}

}  // namespace polvera
