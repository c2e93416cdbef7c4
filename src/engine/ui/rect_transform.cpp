/*
 * The transform's local position is the sum of `anchorPoint`, the anchored position and `slide`;
 * the anchored position is not stored but worked out from the other three. Refresh() derives the
 * anchor point and size from the parent's rectangle and passes a change on to the children, so
 * setters that alter the shape must end up there.
 */
#include "engine/ui/rect_transform.h"

namespace polvera {

RectTransform::RectTransform(const Placement& placement) {
    Place(placement);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* rect = object.Find<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

Placement RectTransform::GetPlacement() const {
    return {anchorMin, anchorMax, pivot, AnchoredPosition(), sizeDelta};
}

void RectTransform::Place(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    sizeDelta = placement.sizeDelta;
    Refresh();
    SetAnchoredPosition(placement.position);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform.SetLocalPosition({anchorPoint + position + slide, transform.LocalPosition().z});
}

void RectTransform::SetSlide(Vec2 offset) {
    // Read before `slide` changes, because AnchoredPosition() subtracts it. Afterwards the old
    // slide would be counted as position.
    const Vec2 position = AnchoredPosition();
    if (std::exchange(slide, offset) != offset) SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Refresh();
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Bounds world = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(transform.Matrix());
    return world.IsEmpty() ? Rect{} : Rect{world.min, world.max};
}

void RectTransform::OnParentChanged(Keep keep) {
    const Vec3 position = transform.LocalPosition();
    Refresh();
    // Refresh() keeps the anchored position and so may move the object. Putting the local position
    // back leaves the object in place and changes the anchored position instead.
    if (keep == Keep::WorldPose) transform.SetLocalPosition(position);
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = object.Parent() ? object.Parent()->Find<RectTransform>() : nullptr;
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    return {frame.min + frame.Size() * anchorMin, frame.min + frame.Size() * anchorMax};
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorRect();
    const Vec2 position = AnchoredPosition();
    // With anchors at 100 and 300 and a pivot of 0.25 this is 150. A size delta of -20 then makes
    // the size 180.
    const Vec2 newAnchorPoint = anchors.min + anchors.Size() * pivot;
    if (std::exchange(anchorPoint, newAnchorPoint) != newAnchorPoint) SetAnchoredPosition(position);
    size = anchors.Size() + sizeDelta;

    // Children depend on nothing but this local rectangle, so an unchanged one ends the descent.
    // It must be compared after `size` is set.
    if (std::exchange(frameOfChildren, LocalRect()) == LocalRect()) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i).Find<RectTransform>()) child->Refresh();
    }
}

}  // namespace polvera
