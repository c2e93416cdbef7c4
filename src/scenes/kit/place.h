#pragma once

#include "engine/ui/rect_transform.h"

// Short ways to say where something sits in its parent. An inset counts from the named edges towards the middle; along
// an axis that names no edge it counts right or up. The pivot is always the centre, so things grow and turn in place.
namespace polvera::kit {

enum class Edge { Left, Top, Right, Bottom };

inline Vec2 Outwards(Edge edge) {
    return {int(edge == Edge::Right) - int(edge == Edge::Left), int(edge == Edge::Top) - int(edge == Edge::Bottom)};
}

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// `anchor` is a point of the parent, as fractions from its bottom left.
inline Placement Anchored(Vec2 anchor, Vec2 size, Vec2 inset = {}) {
    const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .position = inset * inwards + (0.5f - anchor) * size,
            .sizeDelta = size};
}

// clang-format off
inline Placement TopLeft(Vec2 size, Vec2 inset = {})     { return Anchored({0, 1}, size, inset); }
inline Placement Top(Vec2 size, Vec2 inset = {})         { return Anchored({0.5f, 1}, size, inset); }
inline Placement TopRight(Vec2 size, Vec2 inset = {})    { return Anchored({1, 1}, size, inset); }
inline Placement Left(Vec2 size, Vec2 inset = {})        { return Anchored({0, 0.5f}, size, inset); }
inline Placement Center(Vec2 size, Vec2 inset = {})      { return Anchored({0.5f, 0.5f}, size, inset); }
inline Placement Right(Vec2 size, Vec2 inset = {})       { return Anchored({1, 0.5f}, size, inset); }
inline Placement BottomLeft(Vec2 size, Vec2 inset = {})  { return Anchored({0, 0}, size, inset); }
inline Placement Bottom(Vec2 size, Vec2 inset = {})      { return Anchored({0.5f, 0}, size, inset); }
inline Placement BottomRight(Vec2 size, Vec2 inset = {}) { return Anchored({1, 0}, size, inset); }
// clang-format on

/// For a child of a row, column, grid or list, which decides where it goes.
inline Placement Sized(float width, float height) {
    return Center({width, height});
}

/// Between two anchors, less the margins.
inline Placement Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {}) {
    const Vec2 low(margins.left, margins.bottom), high(margins.right, margins.top);
    return {.anchorMin = anchorMin, .anchorMax = anchorMax, .position = (low - high) / 2.0f, .sizeDelta = -low - high};
}

inline Placement Fill(Margins margins = {}) {
    return Between(Vec2(0), Vec2(1), margins);
}
inline Placement Fill(float horizontalMargin, float verticalMargin) {
    return Fill({horizontalMargin, verticalMargin, horizontalMargin, verticalMargin});
}

// A band runs along one edge of the parent, inside the margins. The margin of the opposite edge is not read.

inline Placement TopBand(float height, Margins margins = {}) {
    margins.bottom = -margins.top - height;
    return Between({0, 1}, {1, 1}, margins);
}
inline Placement BottomBand(float height, Margins margins = {}) {
    margins.top = -margins.bottom - height;
    return Between({0, 0}, {1, 0}, margins);
}
inline Placement LeftBand(float width, Margins margins = {}) {
    margins.right = -margins.left - width;
    return Between({0, 0}, {0, 1}, margins);
}
inline Placement RightBand(float width, Margins margins = {}) {
    margins.left = -margins.right - width;
    return Between({1, 0}, {1, 1}, margins);
}

}  // namespace polvera::kit
