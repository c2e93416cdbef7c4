#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace polvera {

class SceneObject;

/// Where a scene object is. "Local" is relative to its parent; everything else is in world space.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object;
    /// Raised by the first move since the world pose was last read, for caches too many to poll Version. It comes in
    /// the middle of the change: a listener only takes note.
    Event<> onMoved;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return polvera::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    /// Exact unless a rotated object lies under an unevenly scaled one.
    Vec3 Scale() const { return World().scale; }
    Vec3 EulerAngles() const { return polvera::EulerAngles(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// From this object's space to the world's.
    const Mat4& Matrix() const { return World().matrix; }
    Vec3 PointToWorld(Vec3 point) const { return Matrix() * Vec4(point, 1); }
    Vec3 PointToLocal(Vec3 point) const;
    /// Directions are only rotated, and keep their length.
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Changes whenever the world pose may have: a cheap way for a cache to notice a move.
    std::uint32_t Version() const { return World().version; }

    Lifetime GetLifetime() const;

private:
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (isStale) Recompute();
        return world;
    }
    void Recompute() const;
    void Invalidate();
    const Transform* Parent() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool isStale = true;  // if so, every descendant is too
};

}  // namespace polvera
