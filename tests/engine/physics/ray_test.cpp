/*
 * Casts rays at single shapes and at a small scene, checking distance, point, normal and filters.
 * No frame runs between a change and the next cast, so queries have to follow moves, layers and
 * switches at once. NameHit reduces a cast to the name of the object hit, or "nothing".
 */
#include "physics_test.h"

namespace polvera {
namespace {

using RayTest = EngineTest;

std::string NameHit(const Ray& ray, const RayFilter& filter = {}) {
    const auto hit = Physics::CastRay(ray, filter);
    return hit ? hit->collider->object.name : "nothing";
}

TEST_F(RayTest, HitsEveryShapeUnderScaleButNeverFromInside) {
    // Each shape has its top at height 1, so the scale of 3 puts it at y = 3 and one set of checks
    // fits them all.
    const std::function<void(SceneObject&)> shapesOneHigh[] = {
        [](SceneObject& object) {
            object.Add<BoxCollider>(BoxColliderDef{.center = {0, 0.5f, 0}});
        },
        [](SceneObject& object) { object.Add<CapsuleCollider>(CapsuleColliderDef{.height = 2}); },
        [](SceneObject& object) {
            object.Add<ConvexCollider>(MeshColliderDef{BoxPoints({-1, 0, -1}, Vec3(1))});
        },
        [](SceneObject& object) {
            SceneObject& lid = object.AddChild("Lid");
            lid.transform.SetLocalPosition(kUp);
            lid.Add<MeshCollider>(MeshColliderDef{SquareMesh(0.5f)});
        },
    };
    for (const auto& build : shapesOneHigh) {
        SceneObject& object = Instantiate({"Shape", build}, {4, 0, 0}, Euler(0, 30, 0));
        object.transform.SetLocalScale({2, 3, 2});
        // The direction has length 2, yet the distance is in metres: 10 - 3 = 7.
        const RayHit hit = Physics::CastRay({{4, 10, 0}, {0, -2, 0}}).value();
        EXPECT_NEAR(hit.distance, 7, 0.03f);
        EXPECT_THAT(hit.point, IsNear(Vec3(4, 3, 0), 0.03f));
        EXPECT_THAT(hit.normal, IsNear(kUp, 0.02f));
        EXPECT_TRUE(Physics::CastRay({{4.8f, 10, 0}, -kUp}));
        EXPECT_FALSE(Physics::CastRay({{4, 10, 0}, -kUp, 6.9f}));
        // 2.5 is below the top, so the ray starts inside the solid shapes.
        EXPECT_FALSE(Physics::CastRay({{4, 2.5f, 0}, -kUp}));
        object.DestroyNow();
    }
}

TEST_F(RayTest, SeesTheSceneAsItIsNow) {
    const Ray ray{{}, kForward};
    BoxCollider& wall = BoxAt("Wall", {0, 0, 9});
    BoxCollider& zone = BoxAt("Zone", {0, 0, 5}, {.isTrigger = true});
    EXPECT_EQ(NameHit(ray), "Zone");
    EXPECT_EQ(NameHit(ray, {.triggers = Triggers::Ignore}), "Wall");

    zone.object.SetLayer(kIgnoreRaysLayer);
    EXPECT_EQ(NameHit(ray), "Wall");
    // Naming the layer in the mask brings it back.
    EXPECT_EQ(NameHit(ray, {LayerMask::Of({kIgnoreRaysLayer})}), "Zone");

    SceneObject& holder = CreateObject("Holder");
    wall.object.SetParent(&holder);
    // The wall is not moved itself; it follows its parent out of the ray and back.
    for (const float x : {3.0f, 0.0f}) {
        holder.transform.SetPosition({x, 0, 0});
        EXPECT_EQ(NameHit(ray), x == 0 ? "Wall" : "nothing");
    }
    wall.SetEnabled(false);
    EXPECT_EQ(NameHit(ray), "nothing");
}

}  // namespace
}  // namespace polvera
