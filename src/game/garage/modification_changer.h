#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "game/foundation/enums.h"

namespace polvera {

class Car_SO;
class MainMenuCamera;
class Modification;
class ModPartsOnCar;
class ModReceiptItem;
class ModReceiptManager;

/// The hold-to-preview button of the list of kinds: while a finger holds it, every kind that is not in the basket
/// steps through the car's modifications and the camera circles the car; letting go puts the saved look back.
class ModificationChanger : public Component {
public:
    /// Seconds between two steps of a kind.
    float changeSpeed = 0.3f;
    Ref<SceneObject> rotateCamera;
    /// Shown while the button is held.
    Ref<SceneObject> hold;
    Ref<SceneObject> m_car;
    const std::vector<Car_SO>* carsDatabase = nullptr;
    std::vector<std::shared_ptr<Modification>> carModifications;
    /// The saved choice of each kind of the current car, in the order of its save.
    std::vector<int> selectedModIds;
    const std::map<Mods, Ref<ModReceiptItem>>* modAndReceiptItem_Dict = nullptr;
    Ref<Button> previewButton;
    Ref<ModPartsOnCar> modPartsOnCar;
    Ref<ModReceiptManager> modReceiptManager;
    Ref<MainMenuCamera> mainMenuCamera;
    int currentCarIndex = 0;
    /// Degrees a second.
    int cameraSpeed = 20;
    bool ispressing = false;
    bool controlFlag = false;

    void EnablePreviewButton();
    void FindCarandFillSelectedMods();
    void FillSelectedMods();
    void FillBasketDictionary();
    bool CheckIfModInBasket(Mods mod) const;
    void StartModCoroutines();
    void ReturnToSelectedMods();

    Routine ApplyCaliperColor() { return ApplyKind(Mods::Caliper_Color); }
    Routine ApplyCamber() { return ApplyKind(Mods::Camber); }
    Routine ApplyColor() { return ApplyKind(Mods::Color); }
    Routine ApplyGlassColor() { return ApplyKind(Mods::Glass_Color); }
    Routine ApplyRim() { return ApplyKind(Mods::Rim); }
    Routine ApplySideDecal() { return ApplyKind(Mods::Side_Decal); }
    Routine ApplySpoiler() { return ApplyKind(Mods::Spoiler); }
    Routine ApplySusPension() { return ApplyKind(Mods::Suspension); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { ispressing = false; }

    /// Steps through one kind while the button is held, unless the kind was in the basket when it started.
    Routine ApplyKind(Mods kind);
    void TurnRig();
};

}  // namespace polvera
