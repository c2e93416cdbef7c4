#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class CinematicController;

/// Layers that the scenery is sorted into by how far away it is still worth drawing.
inline constexpr int kRoadLayer = 10;
inline constexpr int kCulling1Layer = 11;
inline constexpr int kCulling2Layer = 12;
inline constexpr int kCulling3Layer = 13;
inline constexpr int kCulling4Layer = 14;
inline constexpr int kCulling5Layer = 15;
inline constexpr int kGuiLayer = 20;

/// A track scene's rendering settings, served as "Scene Properties/" + scene name + "_SP_SO".
struct SceneProperties_SO {
    static constexpr char kFolder[] = "Scene Properties/";
    static constexpr char kSuffix[] = "_SP_SO";
    static std::string PathOf(std::string_view scene) { return kFolder + std::string(scene) + kSuffix; }

    /// Metres beyond which a layer's things are not drawn; 0 leaves it to the camera's far plane.
    struct LayerBasedCulling {
        int cullingGUI = 0;
        int cullingRoad = 0;
        int culling_1 = 0;
        int culling_2 = 0;
        int culling_3 = 0;
        int culling_4 = 0;
        int culling_5 = 0;

        bool operator==(const LayerBasedCulling&) const = default;
    };
    struct ColorGradingValues {
        std::shared_ptr<const ColorTable> lookupTexture;
        std::shared_ptr<const ColorTable> blendLookupTexture;
        /// From `lookupTexture` at 0 to `blendLookupTexture` at 1.
        float blendAmount = 0;
    };
    /// The road texture's scale while the cinematic flies round the car, and for the race.
    struct FloorMaterialTileValuesForCinematic {
        Vec2 defaultTilingValue{1};
        Vec2 cinematicTilingValue{1};
        bool isFloorTileChangeable = false;
    };

    LayerBasedCulling m_layerBasedCulling;
    ColorGradingValues m_colorGrading;
    FloorMaterialTileValuesForCinematic m_tilingValues;
    /// Share of the distances of layers 11 to 14 that a tier with fewer decorative objects keeps.
    float fewerObjectsShare = 0.6f;

    LayerBasedCulling M_LayerBasedCulling() const { return m_layerBasedCulling; }
    ColorGradingValues M_ColorGrading() const { return m_colorGrading; }
    FloorMaterialTileValuesForCinematic M_MaterialTileValuesForCinematic() const { return m_tilingValues; }
};

/// On a camera: draws each layer only so far, by a scene's table, and hides the detail that the lowest tier leaves out.
class Layer_Based_Culling : public Component {
public:
    using Record = SceneProperties_SO::LayerBasedCulling;

    /// The objects tagged "HiddenInLow" that were active when this was created.
    std::vector<Ref<SceneObject>> hiddenInLow;
    Record layerBasedCulling;

    void LayerBasedCulling(const Record& record) { layerBasedCulling = record; }
    /// Hands the record to the camera, layer by layer; every layer that it does not name draws to the far plane.
    void SetLayerCullDistances();
    /// True hides them, false shows them.
    void HideObjectsInLow(bool value);

    /// The 32 distances of a record.
    static std::array<float, kLayerCount> CullDistances(const Record& record);

private:
    void OnCreate() override;
};

/// On "Scene Properties Manager" in every track scene: applies the scene's table to the race camera and, until the
/// cinematic is over, to the cinematic camera too.
class ScenePropertiesManager : public Component {
public:
    bool isCinematicClosed = false;

    /// Loads and applies the active scene's table.
    void Init();

private:
    void OnEnable() override;
    void CinematicFinishedAction() { isCinematicClosed = true; }

    /// The distances that the active tier draws to.
    static SceneProperties_SO::LayerBasedCulling ForTier(const SceneProperties_SO& table);
    static void ApplyCulling(Layer_Based_Culling& culling, const SceneProperties_SO::LayerBasedCulling& record);
    static void ApplyColorGrading(ColorGrading& grading, const SceneProperties_SO& table);
};

}  // namespace polvera
