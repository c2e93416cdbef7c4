#pragma once

#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// On the track's road root: shows the road in its cheap materials on the weakest devices and at the lowest tier, and
/// in its full ones otherwise.
class RoadMaterialChanger : public Component {
public:
    /// Pairs in order: a high-quality material and its low-quality counterpart.
    struct HiLowMatDict {
        std::vector<std::pair<MaterialPtr, MaterialPtr>> entries;
        bool IsEmpty() const { return entries.empty(); }
    };

    /// The layers that count as road; set in the scene.
    LayerMask layer;
    std::vector<Ref<MeshRenderer>> roadMeshes;
    HiLowMatDict hiLowMatDict;
    int roadLayerInt = 10;

    /// Follows the saved tier, on a device above the lowest tier. Also the settings-changed handler.
    void SetQualitySettings();

    bool IsCurrentMatLowQuality() const;
    void ChangeMat(bool changeToLow);

private:
    void OnCreate() override;
    void OnEnable() override;

    bool hasRoad = false;
};

}  // namespace polvera
