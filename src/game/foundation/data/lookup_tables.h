/*
 * Maps ids to shared read-only resources and keeps a second map from the same ids to their names.
 * The names are a copy, so SetLUTItemNamesAndIDS has to run again after the resources change.
 */
#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace polvera {

class Material;
struct ObjectTemplate;

struct ID_String_LUT_SO {
    std::map<int, std::string> itemIDSAndNames;

    // Names come in ascending order of id, and equal names are all kept.
    std::vector<std::string> GetItemNames() const {
        const auto names = std::views::values(itemIDSAndNames);
        return {names.begin(), names.end()};
    }
};

/// Named things by id, with the table of their names.
template <typename Item>
struct ID_Resource_LUT {
    ID_String_LUT_SO id_String_LUT;
    std::map<int, std::shared_ptr<const Item>> itemIdAnditemResourceDict;

    void SetLUTItemNamesAndIDS() {
        id_String_LUT.itemIDSAndNames.clear();
        // Each entry is dereferenced, so none may be null.
        for (const auto& [id, item] : itemIdAnditemResourceDict) id_String_LUT.itemIDSAndNames[id] = item->name;
    }
};

using ID_GameObject_LUT_SO = ID_Resource_LUT<ObjectTemplate>;
using ID_Material_LUT_SO = ID_Resource_LUT<Material>;

}  // namespace polvera
