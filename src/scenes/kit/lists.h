#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/elements.h"

// What places its own children. Give those a size with Sized.
namespace polvera::kit {

struct ListOptions {
    /// The theme's without one.
    std::optional<float> gap;
    /// Where the children stand when there is room to spare: 0 at the left or top, 1 at the right or bottom.
    float align = 0;
};

/// Children keep their width and take the row's height.
SceneObject& AddRow(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options = {});
/// Children keep their height and take the column's width.
SceneObject& AddColumn(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options = {});
/// Row after row of equal cells.
SceneObject& AddGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cellSize,
                     const ListOptions& options = {});

struct ScrollList {
    ScrollView& view;
    /// "Viewport/Content": the parent of the entries, which grows to hold them.
    SceneObject& content;
};

ScrollList AddScrollRow(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options = {});
ScrollList AddScrollColumn(SceneObject& parent, std::string name, const Placement& place,
                           const ListOptions& options = {});
/// Scrolls up and down.
ScrollList AddScrollGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cellSize,
                         const ListOptions& options = {});

}  // namespace polvera::kit
