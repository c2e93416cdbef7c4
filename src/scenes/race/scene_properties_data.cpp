/*
 * Turns one JSON file per track scene into a SceneProperties_SO and serves it as a resource.
 * ReadSceneProperties hands each section to a reader of its own, and each reader first restricts
 * the member names, so that a misspelt name is reported instead of ignored. Range checks fail on
 * the node concerned, which lets the error name the member.
 */
#include "scenes/race/scene_properties_data.h"

#include "art/texture/grading.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"

namespace polvera {
namespace {

SceneProperties_SO::LayerBasedCulling ReadCulling(const DataNode& data) {
    data.AllowOnly({"cullingGUI", "cullingRoad", "culling_1", "culling_2", "culling_3", "culling_4", "culling_5"});
    SceneProperties_SO::LayerBasedCulling record;
    // Pairs each JSON name with the address of its field, so one loop reads and checks all seven.
    // A new distance needs an entry here and in the list of allowed names above.
    for (const auto& [name, field] : {std::pair{"cullingGUI", &record.cullingGUI},
                                      {"cullingRoad", &record.cullingRoad},
                                      {"culling_1", &record.culling_1},
                                      {"culling_2", &record.culling_2},
                                      {"culling_3", &record.culling_3},
                                      {"culling_4", &record.culling_4},
                                      {"culling_5", &record.culling_5}}) {
        *field = data[name].As<int>();
        if (*field < 0) data[name].Fail("must be 0 (the far plane) or more metres");
    }
    return record;
}

SceneProperties_SO::ColorGradingValues ReadGrading(const DataNode& data) {
    data.AllowOnly({"look", "blendLook", "blendAmount"});
    SceneProperties_SO::ColorGradingValues grading;
    grading.lookupTexture = art::GradingTable(art::GradingLook::Read(data["look"]));
    // The second look is optional; without it the blend texture keeps its default, whatever the
    // amount.
    if (const auto blend = data.Find("blendLook"))
        grading.blendLookupTexture = art::GradingTable(art::GradingLook::Read(*blend));
    grading.blendAmount = data.Get("blendAmount", 0.0f);
    // Both ends are allowed. A missing amount reads as 0 and passes, so this only fails on a
    // member that is really in the file.
    if (grading.blendAmount < 0 || grading.blendAmount > 1) data["blendAmount"].Fail("must be from 0 to 1");
    return grading;
}

// Here absent members have no fallback: all three are read directly.
SceneProperties_SO::FloorMaterialTileValuesForCinematic ReadTiling(const DataNode& data) {
    data.AllowOnly({"defaultTilingValue", "cinematicTilingValue", "isFloorTileChangeable"});
    return {.defaultTilingValue = data["defaultTilingValue"].As<Vec2>(),
            .cinematicTilingValue = data["cinematicTilingValue"].As<Vec2>(),
            .isFloorTileChangeable = data["isFloorTileChangeable"].As<bool>()};
}

}  // namespace

SceneProperties_SO ReadSceneProperties(std::string_view scene) {
    const DataNode data = Assets::ReadData(fmt::format("scene_properties/{}.json", scene));
    data.AllowOnly({"layerBasedCulling", "fewerObjectsShare", "colorGrading", "tilingValues"});
    SceneProperties_SO table;
    table.m_layerBasedCulling = ReadCulling(data["layerBasedCulling"]);
    table.m_colorGrading = ReadGrading(data["colorGrading"]);
    table.m_tilingValues = ReadTiling(data["tilingValues"]);
    // Passing the field itself as the fallback keeps the default of the struct when the file
    // leaves the share out.
    table.fewerObjectsShare = data.Get("fewerObjectsShare", table.fewerObjectsShare);
    // Zero is refused but 1 is accepted, so 0.5 and 1 pass while 0 and 1.2 fail.
    if (table.fewerObjectsShare <= 0 || table.fewerObjectsShare > 1)
        data["fewerObjectsShare"].Fail("must be above 0 and at most 1");
    return table;
}

void RegisterSceneProperties() {
    Resources::RegisterFolder<const SceneProperties_SO>(
        SceneProperties_SO::kFolder, [](std::string_view name) -> std::shared_ptr<const SceneProperties_SO> {
            const std::string_view suffix = SceneProperties_SO::kSuffix;
            // Names without the suffix get null, and the check also keeps the subtraction below
            // from wrapping round. "CITY_SP_SO", for example, is cut to "CITY" and read from
            // scene_properties/CITY.json.
            if (!name.ends_with(suffix)) return nullptr;
            return std::make_shared<const SceneProperties_SO>(
                ReadSceneProperties(name.substr(0, name.size() - suffix.size())));
        });
}

}  // namespace polvera
