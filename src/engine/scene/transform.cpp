/*
 * Keeps a local pose and derives the world pose from it on demand. The world-space setters convert
 * through the parent and end in the local ones, which mark this transform and its descendants
 * stale. The next read of a world value runs Recompute, which first brings the ancestors up to
 * date.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace polvera {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    const Vec3 scaled = Inverse(localRotation) * ((Parent() ? Parent()->PointToLocal(point) : point) - localPosition);
    Vec3 local;
    // An axis scaled to 0 yields 0 instead of a division by zero. Unrotated, with position 2 and
    // scale 4, a parent-space 10 becomes (10 - 2) / 4 = 2.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : scaled[axis] / localScale[axis];
    return local;
}

Lifetime Transform::GetLifetime() const {
    return object.GetLifetime();
}

void Transform::Recompute() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    if (const Transform* parent = Parent()) {
        const WorldPose& above = parent->World();
        // The version rises here and not in the setters, so several moves between two reads count
        // as one.
        world = {above.matrix * local, above.rotation * localRotation, above.scale * localScale, world.version + 1};
    } else {
        world = {local, localRotation, localScale, world.version + 1};
    }
    isStale = false;
}

void Transform::Invalidate() {
    // A stale transform ends the walk, since everything below it is stale already.
    if (std::exchange(isStale, true)) return;
    onMoved.Raise();
    for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).transform.Invalidate();
}

const Transform* Transform::Parent() const {
    return object.Parent() ? &object.Parent()->transform : nullptr;
}

}  // namespace polvera
