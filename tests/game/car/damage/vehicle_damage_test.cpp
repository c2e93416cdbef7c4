/*
 * Checks how an impact pushes in a car's panel, hull and badge, and how a repair or disabling the
 * damage component brings them back. The fixture builds a test car with a small grid mesh, a
 * four-point convex collider and a badge at the nose, and hands them to the component through its
 * lists. No real crash takes place: Hit sends a hand-made collision to the car's components and
 * runs a frame, then Dent reads the depth from the mesh the renderer holds at that moment. Damage
 * adds up over the hits of one test, so their order matters.
 */
#include "game/car/damage/vehicle_damage.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/renderer.h"
#include "game/car/vehicle/test_car.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
namespace {

using testing::FloatNear;

/// A car with a panel of vertices across its nose, 0.25 m apart, and a part standing on the nose.
class DamageTest : public EngineTest {
protected:
    static constexpr float kNose = 2.1f;
    // About 20 degrees off the +z that the flat panel faces, so a normal recomputed from the
    // triangles cannot be mistaken for the one stored here.
    static inline const Vec3 kArtNormal = Normalized(Vec3(0.3f, 0.2f, 1));

    void SetUp() override {
        EngineTest::SetUp();
        car = &TestCar::Place();
        RunFor(0.5);
        // The car stays inactive while its parts and lists are put together, so the damage
        // component finds them complete when the car becomes active again.
        car->object.SetActive(false);
        auto panel = std::make_shared<Mesh>();
        for (int i = -4; i <= 4; ++i) {
            for (int j = 0; j <= 4; ++j) panel->vertices.push_back({.position = {i * 0.25f, 0.25f + j * 0.25f, kNose}});
        }
        // The art's own normals, which smoothing would not give.
        for (Vertex& vertex : panel->vertices) vertex.normal = kArtNormal;
        panel->parts.emplace_back();
        for (std::uint32_t i = 0; i < 8; ++i) {
            for (std::uint32_t j = 0; j < 4; ++j) {
                // Vertices were pushed column by column, five to a column: corner + 1 is the next
                // one up and corner + 5 the one beside it. Column 4, row 2 gives 22, the vertex at
                // (0, 0.75, kNose) that Hit strikes.
                const std::uint32_t corner = i * 5 + j;
                panel->parts[0].insert(panel->parts[0].end(),
                                       {corner, corner + 1, corner + 5, corner + 1, corner + 6, corner + 5});
            }
        }
        // Keeps the panel as it was built, for comparison with whatever mesh the renderer holds
        // after a hit.
        shared = panel;
        SceneObject& body = car->object.AddChild("Panel");
        renderer = &body.Add<MeshRenderer>(panel, std::make_shared<Material>("Paint", Shader::Lit));
        SceneObject& badge = car->object.AddChild("Badge");
        badge.transform.SetLocalPosition({0, 0.75f, kNose});
        hull = &car->object.AddChild("Crumple Zone")
                    .Add<ConvexCollider>(MeshColliderDef{
                        .mesh = std::make_shared<CollisionMesh>(std::vector<Vec3>{
                            {-0.8f, 0.3f, kNose}, {0.8f, 0.3f, kNose}, {0, 1.2f, kNose}, {0, 0.75f, kNose - 0.5f}})});
        damage = &car->object.Add<VehicleDamage>();
        damage->meshes.push_back(renderer);
        damage->colliders.push_back(hull);
        damage->nodes.push_back(badge.transform);
        damage->maxVertexFracture = 0;
        damage->maxDisplacement = 0.3f;
        car->object.SetActive(true);
        wall = &CreateObject("Wall").Add<BoxCollider>();
    }

    /// A head-on hit at the middle of the nose, reported after the controller's impact interval.
    void Hit(float speed) {
        RunFor(1);
        const Vec3 point = car->transform.PointToWorld({0, 0.75f, kNose});
        const Vec3 velocity = car->transform.DirectionToWorld({0, 0, -speed});
        car->object.Send([&](Component& component) {
            component.OnCollisionEnter(Collision{*wall, velocity, {{point, -car->transform.Forward()}}});
        });
        RunFrames(1);
    }

    /// m: how far the vertex at the point of impact has gone back.
    float Dent() const { return kNose - renderer->mesh->vertices[4 * 5 + 2].position.z; }

    VehicleController* car = nullptr;
    VehicleDamage* damage = nullptr;
    MeshRenderer* renderer = nullptr;
    ConvexCollider* hull = nullptr;
    Collider* wall = nullptr;
    std::shared_ptr<const Mesh> shared;
};

TEST_F(DamageTest, ADentDeepensWithTheImpactUpToItsLimitAndStaysNearThePoint) {
    damage->minVelocity = 8;
    struct Case {
        float speed, dent;
    };
    // 0.02 m a m/s at the point of impact, never more than 0.3 m from the undamaged place.
    for (const Case& each : {Case{8, 0}, Case{10, 0.2f}, Case{10, 0.3f}, Case{40, 0.3f}}) {
        // The four hits land on the same car. The first, at just the minimum speed, leaves no
        // dent; the third would bring 0.2 + 0.2 = 0.4 m and is held at 0.3.
        Hit(each.speed);
        EXPECT_THAT(Dent(), FloatNear(each.dent, 1e-3f)) << each.speed;
    }
    const Mesh& mesh = *renderer->mesh;
    // Distances are taken from the undamaged positions, because a dented vertex has itself moved.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float fromImpact = Distance(shared->vertices[i].position, {0, 0.75f, kNose});
        if (fromImpact >= damage->damageRadius) {
            EXPECT_EQ(mesh.vertices[i].position, shared->vertices[i].position);
        }
    }
    EXPECT_EQ(shared->vertices[22].position.z, kNose) << "the mesh other cars share stays whole";
    EXPECT_GT(damage->meshDamage(), 0.1f);
    EXPECT_GT(damage->colliderDamage(), 0);
    EXPECT_GT(damage->nodeDamage(), 0);
    // Point 3 lies half a metre behind the impact; the small tolerance lets it stay put but not
    // come forward. Point 2, on the nose 0.45 m above the impact, must have gone back by more than
    // 5 cm.
    EXPECT_LT(hull->Mesh()->points[3].z, kNose - 0.5f + 1e-4f);
    EXPECT_LT(hull->Mesh()->points[2].z, kNose - 0.05f);
}

TEST_F(DamageTest, ARepairMovesEverythingBackAtItsRate) {
    // 0.02 m a m/s makes this 0.3 m, which takes 3 s to undo at 0.1 m/s. The test looks after 1 s,
    // when the repair is still running, and after 4 s, when it must be over.
    Hit(15);
    const float dent = Dent();
    ASSERT_GT(dent, 0.2f);
    damage->Repair();
    RunFor(1);
    EXPECT_TRUE(damage->isRepairing());
    EXPECT_THAT(Dent(), FloatNear(dent - 0.1f, 0.005f));  // 0.1 m/s
    RunFor(3);
    EXPECT_FALSE(damage->isRepairing());
    EXPECT_LT(Dent(), 0.002f);
    EXPECT_EQ(damage->meshDamage(), 0);
    EXPECT_EQ(damage->nodeDamage(), 0);
    EXPECT_EQ(car->object.Child("Badge").transform.LocalPosition(), Vec3(0, 0.75f, kNose));
    EXPECT_EQ(car->object.Child("Badge").transform.LocalRotation(), Quat());
    EXPECT_EQ(hull->Mesh()->points[2], Vec3(0, 1.2f, kNose));

    // The repair key on an intact car starts and ends a repair in one frame.
    Input::Get().PushKey(Key::R, true);
    RunFrames(1);
    Input::Get().PushKey(Key::R, false);
    EXPECT_FALSE(damage->isRepairing());
}

TEST_F(DamageTest, AComponentEnabledAgainReactsOnceToAnImpact) {
    damage->SetEnabled(false);
    damage->SetEnabled(true);
    // A component that answered the impact twice would leave 0.3 m here, the capped sum of two
    // dents of 0.2.
    Hit(10);
    EXPECT_THAT(Dent(), FloatNear(0.2f, 1e-3f));
    // Disabling puts the car back as it was.
    damage->SetEnabled(false);
    EXPECT_EQ(Dent(), 0);
    EXPECT_EQ(damage->meshDamage(), 0);
}

TEST_F(DamageTest, TheBodyKeepsItsShadingWhereItIsWhole) {
    damage->damageRadius = 0.4f;
    Hit(10);
    const std::vector<Vertex>& vertices = renderer->mesh->vertices;
    EXPECT_EQ(vertices[0].normal, kArtNormal) << "far from the dent";
    // This vertex is one column, 0.25 m, to the side of the impact and so inside the 0.4 m radius;
    // vertex 0 is more than a metre away.
    EXPECT_GT(Angle(vertices[5 * 5 + 2].normal, kArtNormal), 5) << "on the dent's slope";
    damage->SetEnabled(false);
    EXPECT_EQ(renderer->mesh->vertices[5 * 5 + 2].normal, kArtNormal);
}

TEST_F(DamageTest, WithoutCollisionMeshesTheirDamageStaysNought) {
    damage->colliders.clear();
    // Switching off and on makes the component start afresh with the list already empty.
    damage->SetEnabled(false);
    damage->SetEnabled(true);
    Hit(20);
    EXPECT_GT(damage->meshDamage(), 0);
    // Comparing with 0 also rules out a NaN, which an average over no colliders would give.
    EXPECT_EQ(damage->colliderDamage(), 0);
}

}  // namespace
}  // namespace polvera
