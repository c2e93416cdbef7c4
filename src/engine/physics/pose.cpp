/*
 * Composes local poses on the way up from a part to an ancestor.
 */
#include "engine/physics/pose.h"

#include "engine/scene/scene_object.h"

namespace polvera {

Pose PoseWithin(const Transform& whole, const Transform& part, Vec3 localPoint) {
    Pose pose{localPoint};
    for (const Transform* link = &part; link != &whole; link = &link->object.Parent()->transform) {
        // A link's scale stretches what lies under it, not its own offset.
        pose.position *= link->LocalScale();
        pose = Pose{link->LocalPosition(), link->LocalRotation()} * pose;
    }
    pose.position *= whole.Scale();
    return pose;
}

}  // namespace polvera
