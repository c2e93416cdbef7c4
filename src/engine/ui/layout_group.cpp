/*
 * Places the children of an object in a row, a column or a grid, and can fit the object itself
 * round them. Refresh compares the children with what it remembers, and if something differs it
 * arranges them and remembers the outcome. Offsets are reckoned rightwards and downwards from the
 * top left inside the padding until Put turns them into a placement.
 */
#include "engine/ui/layout_group.h"

namespace polvera {
namespace {

int MainAxis(Flow flow) {
    return flow == Flow::Column ? 1 : 0;
}

}  // namespace

// An emptied style never equals the current one, so the group's next Refresh looks up the
// components of its children again and finds this item.
LayoutItem::LayoutItem(float flex) : flex(flex) {
    // A group does not search its children's components in every frame.
    if (auto* group = object.Parent() ? object.Parent()->Find<LayoutGroup>() : nullptr) group->seenStyle.reset();
}

LayoutGroup::Child LayoutGroup::Child::Again() const {
    // A child that takes no part is remembered with size zero, so resizing it does not set off a
    // new arrangement.
    const bool counts = rect && object->IsActiveSelf() && !(item && item->isIgnored);
    return {object, rect, item, counts, item ? item->flex : 0, counts ? rect->Size() : Vec2()};
}

bool LayoutGroup::Sizes(const SceneObject& child, int axis) const {
    const auto* item = child.Find<LayoutItem>();
    if (item && item->isIgnored) return false;
    if (style.flow == Flow::Grid) return true;
    const bool wouldSize = axis == MainAxis(style.flow) ? item && item->flex > 0 : style.stretches;
    // A dimension that the group takes from its children cannot also be handed down to them, or
    // each would wait for the other.
    return wouldSize && !Fits(style.fit, axis);
}

bool LayoutGroup::Refresh() {
    if (IsUpToDate()) return false;
    children.clear();
    std::vector<Child> items;
    for (SceneObject* each : object.Children()) {
        children.push_back(Child{each, each->Find<RectTransform>(), each->Find<LayoutItem>()}.Again());
        if (children.back().takesPart) items.push_back(children.back());
    }
    if (style.flow == Flow::Grid) {
        ArrangeGrid(items);
    } else {
        ArrangeLine(items);
    }
    // Remembers the sizes as they are after arranging. With the earlier ones the group would take
    // its own work for a change and run again in the next pass.
    for (Child& child : children) child = child.Again();
    seenStyle = style;
    seenSize = rect.Size();
    return true;
}

bool LayoutGroup::IsUpToDate() const {
    if (seenStyle != style || seenSize != rect.Size() || object.ChildCount() != std::ssize(children)) return false;
    for (int index = 0; const Child& seen : children) {
        // Compared by position, so children that swap places are noticed as well.
        if (seen.object.Get() != &object.Child(index++)) return false;
        const Child now = seen.Again();
        if (now.takesPart != seen.takesPart || now.flex != seen.flex || now.size != seen.size) return false;
    }
    return true;
}

void LayoutGroup::ArrangeLine(std::span<Child> items) {
    const int along = MainAxis(style.flow), across = 1 - along;
    Vec2 needed;
    needed[along] = style.spacing * std::max(float(items.size()) - 1, 0.0f);
    float totalFlex = 0;
    for (Child& item : items) {
        // A flexible child that may not flex here counts with its own length instead.
        if (!Sizes(*item.object, along)) item.flex = 0;
        if (item.flex == 0) needed[along] += item.size[along];
        needed[across] = std::max(needed[across], item.size[across]);
        totalFlex += item.flex;
    }
    // Has to come before InnerSize is read below, as it may resize this very rectangle.
    FitTo(style.fit, needed + style.padding.Total());

    // With 300 inside, a spacing of 10 and children of fixed length 80, flex 1 and flex 3, needed
    // is 100 and 200 is spare. The flexible ones get 50 and 150, and the three start at 0, 90 and
    // 150.
    const float spare = totalFlex > 0 ? std::max(InnerSize()[along] - needed[along], 0.0f) : 0;
    float next = Aligned(needed + spare)[along];
    for (Child& item : items) {
        if (item.flex > 0) item.size[along] = spare * item.flex / totalFlex;
        if (Sizes(*item.object, across)) item.size[across] = InnerSize()[across];
        Vec2 offset = Aligned(item.size);
        offset[along] = std::exchange(next, next + item.size[along] + style.spacing);
        Put(item, offset);
    }
}

void LayoutGroup::ArrangeGrid(std::span<Child> items) {
    constexpr float kRoundingSlack = 0.01f;
    const Vec2 pitch = style.cellSize + style.spacing;
    const int count = int(items.size());
    // The last column needs no spacing after it, hence the extra one: a width of 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110, so 3 columns. The slack keeps a rounding error from
    // making that 2.
    const int room = int((InnerSize().x + style.spacing + kRoundingSlack) / std::max(pitch.x, 1.0f));
    const int columns = style.columns > 0 ? style.columns : std::max(room, 1);
    // Rows are rounded up: 7 children in 3 columns take 3 rows. Without children both counts are
    // 0, and the next line keeps the negative spacing from becoming a size.
    const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
    const Vec2 needed = glm::max(cells * pitch - style.spacing, Vec2(0));
    FitTo(style.fit, needed + style.padding.Total());

    for (int index = 0; Child & item : items) {
        item.size = style.cellSize;
        Put(item, Aligned(needed) + pitch * Vec2(index % columns, index / columns));
        ++index;
    }
}

Vec2 LayoutGroup::Aligned(Vec2 size) const {
    // Alignment counts from the bottom but offsets from the top, so y is flipped. Children too
    // large for the room get a negative offset: 120 in 100, centred, starts at -10.
    return (InnerSize() - size) * Vec2(style.alignment.x, 1 - style.alignment.y);
}

void LayoutGroup::Put(const Child& child, Vec2 offset) const {
    const Vec2 topLeft(0, 1), pivot = child.rect->Pivot();
    const Vec2 corner(style.padding.left + offset.x, -style.padding.top - offset.y);
    // A placement positions the pivot, not the corner: for a child of 100 by 40 with a central
    // pivot, that lies 50 to the right of the corner and 20 below it.
    child.rect->Place({topLeft, topLeft, pivot, corner + (pivot - topLeft) * child.size, child.size});
}

}  // namespace polvera
