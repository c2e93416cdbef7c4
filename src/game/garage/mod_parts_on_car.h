#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

class LodGroup;

/// On every car model: the parts that modifications change, found once when the car is created. A car model has
/// "Body/body" whose materials include "bodycolor" and "windows", four wheels whose transforms carry a level-of-detail
/// group over their meshes (level 0 first) and whose caliper transforms have a child "Caliper", a child "spoiler" (the
/// mount) and a child "HeadLights". An object without "Body/body" only stands in for a car, such as the garage's
/// cover: it has no parts and is fitted nothing.
class ModPartsOnCar : public Component {
public:
    struct LODGroupAndMeshRenderers {
        LODGroupAndMeshRenderers(Ref<LodGroup> lodGroup, std::vector<Ref<MeshRenderer>> meshRenderers)
            : lodGroup(std::move(lodGroup)), meshRenderers(std::move(meshRenderers)) {}
        Ref<LodGroup> lodGroup;
        /// Element L is level of detail L.
        std::vector<Ref<MeshRenderer>> meshRenderers;
    };
    /// The renderers hold the meshes: element L's is level L's model.
    struct LODGroupAndWheelModels {
        LODGroupAndWheelModels(Ref<LodGroup> lodGroup, std::vector<Ref<MeshRenderer>> models)
            : lodGroup(std::move(lodGroup)), models(std::move(models)) {}
        Ref<LodGroup> lodGroup;
        std::vector<Ref<MeshRenderer>> models;
    };

    /// Among the body's materials; -1 until found.
    int glassColorIndex = -1;
    Ref<MeshRenderer> bodyRenderer;
    int bodyColorIndex = -1;
    Ref<Transform> spoilerTransform;
    /// One entry a wheel, in the vehicle's order.
    std::vector<LODGroupAndMeshRenderers> lodGroupAndMeshRenderers_List;
    std::vector<LODGroupAndWheelModels> lodGroupAndWheelModels_List;
    std::array<Ref<MeshRenderer>, 4> caliperRenderers;
    Ref<Transform> headLights;
    /// The car whose saved modifications were fitted last; it names the folder of the liveries.
    int attachedCarId = 0;

    int GlassColorIndex() const { return glassColorIndex; }
    int BodyColorIndex() const { return bodyColorIndex; }

    /// Fits what is saved for the garage's current car. Only the player's car answers.
    void SetSavedModsOnCar();
    /// `modId` -1 is the saved selection; an id that the car's list lacks fits its first.
    void SetSavedModOnCar(int currentCarIndex, Mods mod, int modId);

    /// The paint (bodyColorIndex) or the glass (glassColorIndex) among the body's own materials. Throws when it was
    /// not found.
    Material& BodyMaterial(int index) const;

private:
    void OnCreate() override;
    void FindBodyAndGlassColor();
    void FindRimsAndCalipers();
    void FindSpoiler();
    void FindHeadlightsAndDealWithIt();
};

}  // namespace polvera
