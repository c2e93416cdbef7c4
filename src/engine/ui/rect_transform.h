#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Where a rectangle sits in its parent's. Anchors and pivot are fractions from the bottom left; the rest is in the
/// canvas's units.
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point of the rectangle that is its object's position, about which it turns and scales.
    Vec2 pivot{0.5f};
    /// Of the pivot, from the like point between the anchors.
    Vec2 position;
    /// What the size has over the distance between the anchors: the size itself where they coincide.
    Vec2 sizeDelta;

    /// Covers the parent.
    static Placement Fill() { return {Vec2(0), Vec2(1)}; }
};

/// The rectangle of an interface object. It is always up to date: a change moves its object and those below at once,
/// and moving the object's transform moves the rectangle.
class RectTransform : public Component {
public:
    explicit RectTransform(const Placement& placement = Placement::Fill());

    /// The object's rectangle; one that covers the parent is added if it has none.
    static RectTransform& Of(SceneObject& object);

    Placement GetPlacement() const;
    void Place(const Placement& placement);

    Vec2 AnchoredPosition() const { return Vec2(transform.LocalPosition()) - anchorPoint - slide; }
    void SetAnchoredPosition(Vec2 position);
    /// Shows the rectangle this far from its anchored position, which stays as it is: for animation under a layout.
    void SetSlide(Vec2 offset);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    /// Keeps the anchors.
    void SetSize(Vec2 newSize) { SetSizeDelta(sizeDelta + newSize - size); }
    Vec2 Pivot() const { return pivot; }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The upright rectangle round it in world space, which on a screen canvas is screen pixels.
    Rect WorldRect() const;
    bool Contains(Vec2 worldPoint) const { return LocalRect().Contains(transform.PointToLocal({worldPoint, 0})); }

private:
    void OnParentChanged(Keep keep) override;
    Rect AnchorRect() const;
    void Refresh();

    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    Vec2 size;
    Vec2 slide;
    Rect frameOfChildren;  // the local rectangle when the children were last refreshed
    Vec2 anchorPoint;      // in the parent's space: where the pivot is at an anchored position of zero
};

}  // namespace polvera
