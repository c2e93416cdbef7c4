/*
 * Registers two drawn pictures for each race scene in one pass over the layout table. The tile
 * takes its two colours from a fixed map keyed by world, the course map takes its lines from the
 * layout's own sketch, and both are filed under the scene's name, not the layout's.
 */
#include "scenes/race/result_pictures.h"

#include <map>

#include "art/pictures/course_map.h"
#include "art/track/layout.h"
#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/core/resources.h"
#include "game/foundation/enums.h"

namespace polvera {
namespace {

struct WorldLight {
    Color sky, ground;
};

// clang-format off
const std::map<WorldName, WorldLight> kWorldLights{
    {WorldName::CITY_WN,      {Color::Hex(0x3B2D6B), Color::Hex(0x1C1A33)}},
    {WorldName::SPONSORED_WN, {Color::Hex(0x4FA3E8), Color::Hex(0x2F6B46)}},
    {WorldName::CONTAINER_WN, {Color::Hex(0xF0A253), Color::Hex(0x4A3A33)}},
    {WorldName::AIRPORT_WN,   {Color::Hex(0x8CC8F2), Color::Hex(0x4B5566)}},
    {WorldName::MOUNTAIN_WN,  {Color::Hex(0xB9B4A6), Color::Hex(0x5E4A2E)}},
    {WorldName::RUSSIA,       {Color::Hex(0x9AB6D8), Color::Hex(0x6B4F45)}},
};
// clang-format on

}  // namespace

void RegisterTrackPictures() {
    const DataNode layouts = Assets::ReadData("tables/layouts.json");
    for (const auto& [layout, row] : layouts.Members()) {
        if (!Assets::Exists("layouts/" + layout + ".json")) continue;
        const auto scene = row["scene"].As<std::string>();
        // The map needs an entry for the world of each layout that has a file: at() throws
        // std::out_of_range for a world without one.
        const WorldLight light = kWorldLights.at(row["world"].As<WorldName>());
        Resources::Register<const Sprite>("Textures/TrackImages/" + scene,
                                          [light] { return art::CourseTileSprite(light.sky, light.ground); });
        // Keeps its own copy of the name, since the loop's variable ends with the loop. The layout
        // is fetched when the function runs.
        Resources::Register<const Sprite>("Textures/Kroki/" + scene, [layout] {
            return art::CourseMapSprite(art::TrackLayout::Get(layout).mapSketch);
        });
    }
}

}  // namespace polvera
