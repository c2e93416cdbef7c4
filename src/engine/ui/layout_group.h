#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout.h"

namespace polvera {

/// How the group above treats this object.
class LayoutItem : public Component {
public:
    explicit LayoutItem(float flex = 0);

    /// Above 0: its length is this share of what the other children leave of a row or column.
    float flex;
    /// Leaves it where and as it is, like a background.
    bool isIgnored = false;
};

enum class Flow { Row, Column, Grid };

/// Lengths are in the canvas's units.
struct LayoutStyle {
    Flow flow = Flow::Row;
    Padding padding;
    float spacing = 0;
    /// Where the children gather in spare room, as fractions from the bottom left.
    Vec2 alignment{0.5f};
    /// Makes the children as high as the row, or as wide as the column.
    bool stretches = false;
    /// A dimension that is fitted neither stretches nor flexes the children.
    Fit fit = Fit::None;

    // A grid gives every child the same size, and fills row after row.
    Vec2 cellSize{100};
    /// 0 for as many as the width holds.
    int columns = 0;

    bool operator==(const LayoutStyle&) const = default;
};

/// Lines up the active children that have a rectangle, from the left and from the top. They keep their own sizes unless
/// they are stretched, flexible or in a grid.
class LayoutGroup : public Layout {
public:
    explicit LayoutGroup(const LayoutStyle& style = {}) : style(style) {}

    LayoutStyle style;

    /// Whether this group sets a child's width (0) or height (1).
    bool Sizes(const SceneObject& child, int axis) const;

private:
    friend class LayoutItem;

    /// A child as it was last seen.
    struct Child {
        Ref<SceneObject> object;
        Ref<RectTransform> rect;
        Ref<LayoutItem> item;
        bool takesPart = false;
        float flex = 0;
        Vec2 size;

        /// The same child as it is now.
        Child Again() const;
    };

    bool Refresh() override;
    bool IsUpToDate() const;
    void ArrangeLine(std::span<Child> items);
    void ArrangeGrid(std::span<Child> items);
    Vec2 InnerSize() const { return rect.Size() - style.padding.Total(); }
    /// How far something of this size lies from the top left of the room inside the padding, rightwards and downwards.
    Vec2 Aligned(Vec2 size) const;
    void Put(const Child& child, Vec2 offset) const;

    std::vector<Child> children;
    std::optional<LayoutStyle> seenStyle;
    Vec2 seenSize;
};

}  // namespace polvera
