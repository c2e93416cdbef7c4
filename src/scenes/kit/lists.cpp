/*
 * Builds objects that lay out their own children, either fixed or scrolling. StyleFor turns the
 * flow and the options into a LayoutStyle for both kinds. The fixed ones carry the LayoutGroup
 * themselves. The scrolling ones nest it: a touch area with the ScrollView holds a masked
 * viewport, and that holds the content with the LayoutGroup, which is where entries must be added.
 */
#include "scenes/kit/lists.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

// The alignment's y counts from the bottom but align counts from the top, hence 1 - align for a
// column: 0 gives (0.5, 1), the top. Rows and grids use align from left to right and keep to the
// top.
LayoutStyle StyleFor(Flow flow, const ListOptions& options, Vec2 cellSize = {}) {
    return {.flow = flow,
            .spacing = options.gap.value_or(Metrics().gap),
            .alignment = flow == Flow::Column ? Vec2(0.5f, 1 - options.align) : Vec2(options.align, 1),
            .stretches = true,
            .cellSize = cellSize};
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const Placement& place, const LayoutStyle& style) {
    return AddBox(parent, std::move(name), place).Add<LayoutGroup>(style).object;
}

ScrollList AddScrolling(SceneObject& parent, std::string name, const Placement& place, LayoutStyle style) {
    // Across the list the viewport is this much larger than its place, so that it does not cut off an entry's glow.
    constexpr float kGlowRoom = 20;
    const bool isRow = style.flow == Flow::Row;
    const Vec2 room = isRow ? Vec2(0, kGlowRoom) : Vec2(kGlowRoom, 0);
    // The padding takes back what the viewport gains: a column placed 400 wide gets a viewport of
    // 440, and 20 on each side leaves 400 for the entries.
    style.padding = Padding::Sides(room.x, room.y);
    style.fit = isRow ? Fit::Width : Fit::Height;

    SceneObject& list = AddTouchArea(parent, std::move(name), place);
    SceneObject& viewport = AddBox(list, "Viewport", Fill(-room.x, -room.y)).Add<Mask>().object;
    // Across the list the content spans the viewport; along it, both anchors lie on one line. A
    // column with align 0 has rest (0.5, 1), so its anchors are (0, 1) and (1, 1), the top edge.
    const Vec2 rest = style.alignment;
    const Placement contentPlace =
        isRow ? Placement{{rest.x, 0}, {rest.x, 1}, rest} : Placement{{0, rest.y}, {1, rest.y}, rest};
    SceneObject& content = AddGroup(viewport, "Content", contentPlace, style);

    ScrollView& view = list.Add<ScrollView>();
    view.content = content.Get<RectTransform>();
    view.horizontal = isRow;
    view.vertical = !isRow;
    return {view, content};
}

}  // namespace

SceneObject& AddRow(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options) {
    return AddGroup(parent, std::move(name), place, StyleFor(Flow::Row, options));
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options) {
    return AddGroup(parent, std::move(name), place, StyleFor(Flow::Column, options));
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cellSize,
                     const ListOptions& options) {
    return AddGroup(parent, std::move(name), place, StyleFor(Flow::Grid, options, cellSize));
}

ScrollList AddScrollRow(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options) {
    return AddScrolling(parent, std::move(name), place, StyleFor(Flow::Row, options));
}

ScrollList AddScrollColumn(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options) {
    return AddScrolling(parent, std::move(name), place, StyleFor(Flow::Column, options));
}

ScrollList AddScrollGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cellSize,
                         const ListOptions& options) {
    return AddScrolling(parent, std::move(name), place, StyleFor(Flow::Grid, options, cellSize));
}

}  // namespace polvera::kit
