#pragma once

#include <memory>
#include <optional>

#include "art/car/car_design.h"
#include "engine/core/bounds.h"
#include "engine/core/data_node.h"
#include "engine/render/mesh.h"
#include "game/foundation/enums.h"

namespace polvera {

/// Lets the resource store serve what modifications fit, each made from its row in "tables/modifications.json": the
/// paints, caliper colours and glass tints under "Mods/Paint_Color/", "Mods/Caliper_Color/" and "Mods/Glass_Color/",
/// the rims' two levels of detail under "Mods/Rims/", the spoilers under "Mods/Spoiler/" and each car's liveries
/// under "Mods/Decals/CAR/".
void RegisterModResources();

/// A car's design and body mesh, which its liveries are drawn to fit.
struct ModCarLook {
    art::CarDesign design;
    std::shared_ptr<Mesh> body;
    Bounds bounds;
};
/// Of the car with this id in "tables/cars.json", or null.
std::shared_ptr<const ModCarLook> FindCarLook(int carId);

/// The first row of that kind with that id.
std::optional<DataNode> FindModRow(Mods mod, int id);

}  // namespace polvera
