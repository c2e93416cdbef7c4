/*
 * Makes a car from its template and checks it against what the rest of the game relies on: child
 * names, collider shapes, wheel geometry, the controller's wiring, exhaust and dents. Sizes are
 * mostly compared between parts of the same car, so a change of the body or tyre must be carried
 * through to the colliders and wheels. One test also lets physics run until the car stands still,
 * and the last one asks the resource lookup for templates by path.
 */
#include "scenes/cars/car_template.h"

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/flare.h"
#include "engine/render/lod_group.h"
#include "engine/render/particle_system.h"
#include "game/car/damage/vehicle_damage.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/car/vehicle/vehicle_view_config.h"
#include "game/race/drift/drift_manager.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using namespace testing;

class CarTemplateTest : public EngineTest {
protected:
    // The returned reference names the object that Instantiate made, not the recipe, so it
    // outlives the local recipe handle.
    SceneObject& MakeCar(Vec3 position = {}) {
        const auto recipe = MakeCarTemplate("Kestrel");
        return Instantiate(*recipe, position, {});
    }
};

// Keeps the order of the renderer's slots. Each slot must hold a material, since it is
// dereferenced without a check.
std::vector<std::string> MaterialNames(const Renderer& renderer) {
    std::vector<std::string> names;
    for (const auto& material : renderer.materials) names.push_back(material->name);
    return names;
}

TEST_F(CarTemplateTest, OffersTheNamesTheGameLooksUp) {
    SceneObject& car = MakeCar();
    EXPECT_EQ(car.name, "Kestrel(Clone)");
    EXPECT_EQ(car.tag, "Player");
    // Paths are relative to the car's root. A plain expectation for each lets one run report all
    // the missing names.
    for (const char* path :
         {"Colliders/Trigger Collider", "Colliders/Bottom Collider", "Colliders/Edge Collider FL",
          "Colliders/Edge Collider FR", "Colliders/Edge Collider RL", "Colliders/Edge Collider RR",
          "Colliders/Edge Point Left", "Colliders/Edge Point Right", "spoiler", "HeadLights", "BrakeLights",
          "Proxy Shadow/Camera", "Shadow Caster", "Audio", "Exhaust/Pipe 1", "Driver View", "Look At"}) {
        EXPECT_NE(car.FindChild(path), nullptr) << path;
    }
    const auto& body = car.Child("Body/body").Get<MeshRenderer>();
    // The car's own scripts may have made the renderer's own copies, named with " (Instance)" behind.
    for (const char* material : {"bodycolor", "windows", "brakelights"}) {
        EXPECT_THAT(MaterialNames(body), Contains(StartsWith(material)));
    }
    // Each part of the mesh is drawn with the material of the same index, so the two counts must
    // match.
    EXPECT_EQ(body.mesh->parts.size(), body.materials.size());
    EXPECT_FALSE(car.Child("HeadLights").IsActiveSelf());
    // The group itself is inactive, so the search has to be told to include inactive objects or it
    // would pass over both flares.
    EXPECT_EQ(car.Child("HeadLights").FindAllInChildren<Flare>(Inactive::Include).size(), 2u);
    for (const Flare* flare : car.Child("BrakeLights").FindAllInChildren<Flare>()) EXPECT_EQ(flare->brightness, 0);

    const auto& rigidBody = car.Get<RigidBody>();
    EXPECT_EQ(rigidBody.mass, 1200);
    EXPECT_TRUE(rigidBody.interpolates);
    EXPECT_LT(rigidBody.CenterOfMass().y, 0.45f);
}

TEST_F(CarTemplateTest, CollidersSitOnTheirLayerAndTheTriggersReachPastTheBody) {
    SceneObject& car = MakeCar();
    SceneObject& colliders = car.Child("Colliders");
    EXPECT_EQ(colliders.Layer(), kCarBodyColliderLayer);
    const auto& hull = colliders.Get<ConvexCollider>();
    EXPECT_FALSE(hull.isTrigger);
    const Bounds body = car.Child("Body/body").Get<MeshRenderer>().mesh->GetBounds();
    // The two bounds are compared without a transform, which holds only while the body and the
    // colliders share the same origin height.
    EXPECT_NEAR(hull.LocalBounds().max.y, body.max.y, 0.02f);

    for (const char* name : {"Trigger Collider", "Bottom Collider"}) {
        EXPECT_TRUE(colliders.Child(name).Get<BoxCollider>().isTrigger) << name;
    }
    // The top of this trigger must stay under the hull's lowest point, so the two boxes do not
    // overlap in height.
    EXPECT_LT(colliders.Child("Bottom Collider").Get<BoxCollider>().LocalBounds().max.y, hull.LocalBounds().min.y);
    for (const char* corner : kCarWheelNames) {
        SceneObject& edge = colliders.Child(std::string("Edge Collider ") + corner);
        const auto& capsule = edge.Get<CapsuleCollider>();
        EXPECT_TRUE(capsule.isTrigger);
        // Takes the capsule's bounds from the edge's space to the world and from there into the
        // car's, so that its x can be compared with the hull's wherever the car stands.
        const Bounds reach =
            capsule.LocalBounds().Transformed(glm::inverse(car.transform.Matrix()) * edge.transform.Matrix());
        // Left corners reach towards negative x and right ones towards positive x; the larger
        // absolute value serves both. A hull ending at 0.9 would need a reach beyond 0.95.
        EXPECT_GT(std::max(std::abs(reach.min.x), std::abs(reach.max.x)), hull.LocalBounds().max.x + 0.05f);
    }
}

TEST_F(CarTemplateTest, EachWheelHasItsColliderSpinningLevelsAndASiblingCaliper) {
    SceneObject& car = MakeCar();
    for (const char* name : kCarWheelNames) {
        SCOPED_TRACE(name);
        const auto& collider = car.Child(std::string("Wheel Colliders/") + name).Get<WheelCollider>();
        SceneObject& wheel = car.Child(std::string("Wheels/Wheel ") + name);
        SceneObject& caliper = car.Child(std::string("Wheels/Caliper ") + name);
        // A child turns with its parent, so a caliper under the wheel would spin with it. Side by
        // side, each can be moved on its own.
        EXPECT_EQ(wheel.Parent(), caliper.Parent());
        EXPECT_NE(caliper.Child("Caliper").Find<MeshRenderer>(), nullptr);

        const auto& levels = wheel.Get<LodGroup>().Levels();
        // Both of the first two levels are indexed below, so the test must stop here if one is
        // missing.
        ASSERT_GE(levels.size(), 2u);
        // Extents are half sizes, so the half height times the object's scale is the wheel's
        // radius.
        const Bounds nearWheel = levels[0].renderers.at(0)->mesh->GetBounds();
        // Rims are made at one size and scaled to the car's tyre.
        EXPECT_NEAR(nearWheel.Extents().y * levels[0].renderers[0]->transform.Scale().y, collider.radius, 0.003f);
        // Level 0 is the near one and must be the more detailed.
        EXPECT_GT(levels[0].renderers[0]->mesh->TriangleCount(), levels[1].renderers.at(0)->mesh->TriangleCount());
        // The hub at rest is where the spring carries its share.
        const float rest =
            collider.transform.Position().y - (1 - collider.spring.targetPosition) * collider.suspensionDistance;
        // With a targetPosition of 0.5 and a suspensionDistance of 0.2, for example, the hub rests
        // 0.1 below the collider.
        EXPECT_NEAR(rest, wheel.transform.Position().y, 1e-4f);
        // A quarter of the body's mass of 1200, so the four springs share the load evenly.
        EXPECT_NEAR(collider.SprungMass(), 300, 1);
    }
    // Front before rear, left before right.
    EXPECT_GT(car.Child("Wheels/Wheel FL").transform.Position().z, car.Child("Wheels/Wheel RL").transform.Position().z);
    EXPECT_LT(car.Child("Wheels/Wheel FL").transform.Position().x, car.Child("Wheels/Wheel FR").transform.Position().x);
}

TEST_F(CarTemplateTest, TheControllerDrivesAllFourAndSteersTheFronts) {
    SceneObject& car = MakeCar();
    const auto& wheels = car.Get<VehicleController>().wheels;
    ASSERT_EQ(wheels.size(), 4u);
    // The controller's wheels and kCarWheelNames are matched by index, with the two fronts first.
    // Reordering either list alone would join a wheel to another corner's collider.
    for (int index = 0; index < 4; ++index) {
        const std::string name = kCarWheelNames[index];
        const Wheel& wheel = wheels[std::size_t(index)];
        const bool isFront = index < 2;
        EXPECT_EQ(wheel.wheelCollider.Get(), car.Child("Wheel Colliders/" + name).Find<WheelCollider>()) << name;
        EXPECT_EQ(wheel.wheelTransform.Get(), &car.Child("Wheels/Wheel " + name).transform) << name;
        EXPECT_EQ(wheel.caliperTransform.Get(), &car.Child("Wheels/Caliper " + name).transform) << name;
        // Steering is the one flag that differs: on for indices 0 and 1, off for 2 and 3.
        EXPECT_EQ(std::tuple(wheel.steer, wheel.drive, wheel.brake, wheel.handbrake),
                  std::tuple(isFront, true, true, true))
            << name;
    }
    // The race's set-up picks one scorer; the plain one comes first.
    const auto scorers = car.FindAll<DriftManager>();
    ASSERT_EQ(scorers.size(), 3u);
    // Compares the exact dynamic type. A derived scorer in first place would still fit the pointer
    // but fail here.
    EXPECT_EQ(typeid(*scorers[0]), typeid(DriftManager));
    for (const DriftManager* scorer : scorers) EXPECT_FALSE(scorer->IsEnabled());
    const auto& view = car.Get<VehicleViewConfig>();
    EXPECT_EQ(view.driverView.Get(), &car.Child("Driver View").transform);
    EXPECT_EQ(view.lookAtPoint.Get(), &car.Child("Look At").transform);
    EXPECT_NE(car.Child("Proxy Shadow").Find<ProxyShadowMoveWithCar>(), nullptr);
}

TEST_F(CarTemplateTest, SettlesOnItsWheelsAtRideHeight) {
    SceneObject& ground = CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its upper face lies at height 0.
    ground.Add<BoxCollider>(BoxColliderDef{.size = {40, 1, 40}, .center = {0, -0.5f, 0}});
    // Starts 0.05 above its resting height, so the springs have to catch a small drop first.
    SceneObject& car = MakeCar({0, 0.05f, 0});
    RunFrames(200);
    const auto& body = car.Get<RigidBody>();
    // The car's origin is level with the ground under its tyres, hence a resting height of 0.
    EXPECT_NEAR(car.transform.Position().y, 0, 0.02f);
    EXPECT_LT(Length(body.velocity), 0.01f);
    for (const char* name : kCarWheelNames) {
        const auto hit = car.Child(std::string("Wheel Colliders/") + name).Get<WheelCollider>().GroundHit();
        ASSERT_TRUE(hit) << name;
        // The weight on one wheel is 300 * 9.81 = 2943; the margin of 60 is about two per cent of
        // it.
        EXPECT_NEAR(hit->force, 300 * 9.81f, 60) << name;
    }
}

TEST_F(CarTemplateTest, EachPipeHasAFlameOutOfTheBackAndTheBodyTakesDents) {
    SceneObject& car = MakeCar();
    RunFrames(1);
    SceneObject& exhaust = car.Child("Exhaust");
    // Each child of Exhaust counts as a pipe, so an object of another kind placed there would
    // upset this count and the loop below.
    EXPECT_EQ(exhaust.Get<ExhaustFire>().ExhaustCount(), int(exhaust.Children().size()));
    for (const SceneObject* pipe : exhaust.Children()) {
        const auto& flame = pipe->Child("Flame").Get<ParticleSystem>();
        EXPECT_FALSE(flame.isEmitting);
        // The car's front is towards positive z, so this asks for a flame pointing backwards, to
        // within about 8 degrees.
        EXPECT_LT(flame.transform.Forward().z, -0.99f);
    }
    const auto& damage = car.Get<VehicleDamage>();
    ASSERT_EQ(damage.meshes.size(), 1u);
    EXPECT_EQ(damage.meshes[0].Get(), &car.Child("Body/body").Get<MeshRenderer>());
}

TEST_F(CarTemplateTest, OnlyCarsWithADesignAreServed) {
    RegisterCarTemplates();
    // The template carries the plain name; the "(Clone)" suffix belongs to the objects made from
    // it.
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Cars/Kestrel")->name, "Kestrel");
    EXPECT_EQ(Resources::TryLoad<ObjectTemplate>("Cars/Nonesuch"), nullptr);
}

}  // namespace
}  // namespace polvera
