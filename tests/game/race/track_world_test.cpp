/*
 * Builds whole track worlds and compares them with the layouts they come from, using rays in place
 * of a car: downwards for the ground, sideways for the walls and along the road for the triggers
 * of gates and props. Each fixture loads its scene in the constructor and runs two frames, so a
 * test finds the world ready. TrackWorld examines one layout in detail, while WorldGrounds repeats
 * the ground and wall probes for other layouts.
 */
#include "art/track/layout.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/car/vehicle/ground_material.h"
#include "game/race/props/capture_flags.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/slalom_flags.h"
#include "game/race/rules/check_points.h"
#include "scenes/race/track_scene.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

constexpr const char* kLayout = "SPONSORED_TRACK_TN";

class TrackWorld : public EngineTest {
protected:
    TrackWorld() {
        Scenes::Register("Test Track", {.build = [](SceneBuilder& scene) { BuildTrackWorld(scene, kLayout); }});
        Scenes::Load("Test Track");
        RunFrames(2);
    }

    const art::TrackLayout& layout = art::TrackLayout::Get(kLayout);
};

TEST_F(TrackWorld, CarriesWheelsOnEachGroundAndStopsThemAtTheWalls) {
    std::set<std::string> grounds;
    for (std::size_t i = 0; i < layout.points.size(); i += 4) {
        const art::TrackPoint& point = layout.points[i];
        // Positive offsets lie to the right. On a road 10 m wide with its left wall at 12 m, the
        // rays fall at 0, at 5.6, just past the right edge, and at -11, one metre inside the wall.
        for (const float offset : {0.0f, point.width / 2 + 0.6f, -(point.wallLeft - 1)}) {
            const auto ground =
                Physics::CastRay({point.At(offset) + kUp * 2.0f, -kUp, 4}, {.triggers = Triggers::Ignore});
            ASSERT_TRUE(ground) << "at " << point.distance << " m, " << offset << " m across";
            EXPECT_EQ(ground->collider->object.Layer(), kGroundLayer);
            // The ray starts 2 m above the layout's point, so a distance of 2 means that the
            // ground lies where the layout puts it.
            EXPECT_NEAR(ground->distance, 2, 0.1f);
            grounds.insert(ground->collider->material->name);
        }
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 from = point.position + kUp * 0.5f;
            // Only the wall layer is probed, so that neither the ground nor a prop can pass for a
            // wall.
            const auto wall = Physics::CastRay({from, point.Level() * side, 30},
                                               {.layers = LayerMask::Of({kWallLayer}), .triggers = Triggers::Ignore});
            ASSERT_TRUE(wall) << "at " << point.distance << " m";
            EXPECT_LT(Dot(wall->normal, point.Level() * side), 0) << "the wall faces the road";
        }
    }
    // The names are gathered over the whole lap, so a surface that is missing and one that is not
    // expected both fail here.
    EXPECT_EQ(grounds, (std::set<std::string>{"Asphalt", "Kerb", "Grass"}));
}

TEST_F(TrackWorld, ListsItsCheckpointsInDrivingOrderUnderTheirObject) {
    SceneObject* checkPoints = FindObject("CheckPoints");
    ASSERT_NE(checkPoints, nullptr);
    const std::vector<SceneObject*> gates = checkPoints->Children();
    ASSERT_EQ(gates.size(), layout.checkpoints.size());
    // As in a classic race, which shows none of the other race types' props.
    FindWithTag("PerfectDriftGate")->Parent()->SetActive(false);
    for (const char* tag : {"SlalomFlagsContainer", "ConeContainer", "CaptureFlagContainer"})
        FindWithTag(tag)->SetActive(false);
    for (std::size_t i = 0; i < gates.size(); ++i) {
        EXPECT_EQ(gates[i]->tag, "CheckPoint");
        EXPECT_THAT(gates[i]->transform.Position(), IsNear(layout.checkpoints[i].position, 0.01f));
        EXPECT_TRUE(gates[i]->Get<BoxCollider>().isTrigger);
        // A car anywhere across the road, driving along it, goes through the gate.
        const art::TrackPoint road = layout.PointAt(layout.checkpoints[i].distance - 3);
        // The rays start 3 m before the gate and end about 3 m behind it. On a road 10 m wide they
        // run at -4.5, 0 and 4.5 m.
        for (const float across : {-road.width / 2 + 0.5f, 0.0f, road.width / 2 - 0.5f}) {
            const auto hit = Physics::CastRay({road.At(across) + road.up * 0.5f, road.forward, 6},
                                              {.layers = LayerMask::Of({kTrackTriggerLayer})});
            ASSERT_TRUE(hit) << "gate " << i << ", " << across << " m across";
            // Comparing the object itself, and not just its tag, shows that this is gate i and
            // that the children are in driving order.
            EXPECT_EQ(&hit->collider->object, gates[i]);
        }
    }
    // Renaming or moving one of these objects in the built scene fails here.
    for (const char* path : {"Car Creator", "Car Starter", "Camera Controller/Main Camera", "Cinematic Objects/Shot 0",
                             "Directional Light (High)", "GroundMaterialManager/Skidmarks Renderer",
                             "GroundMaterialManager/Smoke Emitter"})
        EXPECT_NE(FindObject(path), nullptr) << path;

    // The finish line waits, hidden, on the last gate until the rules show it near the end of the last lap.
    const CheckPointList& list = checkPoints->Get<CheckPointList>();
    ASSERT_EQ(list.CheckPointArray().size(), gates.size());
    // The line is inactive, so it is reached through the list's reference and not by name.
    ASSERT_TRUE(list.finishLine);
    EXPECT_FALSE(list.finishLine->object.IsActiveSelf());
    EXPECT_THAT(list.finishLine->Position(), IsNear(gates.back()->transform.Position(), 0.01f));
}

TEST_F(TrackWorld, LaysEachRaceTypesPropsUnderTheObjectThatItsSetUpFinds) {
    // As in a slalom race, but for the checkpoints, which would stop the probing rays first.
    std::vector<SceneObject*> others{FindObject("CheckPoints"), FindWithTag("ConeContainer"),
                                     FindWithTag("CaptureFlagContainer"), FindWithTag("PerfectDriftGate")->Parent()};
    for (SceneObject* other : others) other->SetActive(false);
    const auto gates = GetWithTag("SlalomFlagsContainer").Get<DrawSlalomGate>().flagList;
    EXPECT_EQ(FindWithTag("SlalomFlagsContainer")->name, "Slalom Flags");
    ASSERT_EQ(gates.size(), layout.slalomGates.size());
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const SlalomFlag& flag = gates[i]->object.Get<SlalomFlag>();
        // Driving along the road, the car meets the right side to the pole's right and the wrong side to its left.
        const art::SlalomGatePlacement& gate = layout.slalomGates[i];
        const art::TrackPoint road = layout.PointAt(gate.distance - 3);
        // Probes 2.5 m to either side of the pole: for a pole at offset 1 the rays run at 3.5 and
        // -1.5.
        for (const auto& [across, side] : {std::pair{gate.offset + 2.5f, flag.rightCollider.Get()},
                                           {gate.offset - 2.5f, flag.wrongCollider.Get()}}) {
            const auto hit = Physics::CastRay({road.At(across) + road.up * 0.5f, road.forward, 6},
                                              {.layers = LayerMask::Of({kTrackTriggerLayer})});
            ASSERT_TRUE(hit) << "gate " << i << ", " << across << " m across";
            // Both sides share one tag, so only the collider's identity shows that right and wrong
            // have not been swapped.
            EXPECT_EQ(hit->collider.Get(), side) << "gate " << i;
            EXPECT_EQ(hit->collider->object.tag, "SlalomFlagTrue");
            EXPECT_EQ(hit->collider->object.Parent(), &gates[i]->object);
        }
    }
    // From here on the containers are found by tag again, which needs them active.
    for (SceneObject* other : others) other->SetActive(true);
    const SceneObject& cones = GetWithTag("ConeContainer");
    EXPECT_TRUE(cones.Find<ConeManager>());
    // The count covers all children, so anything else placed under the container would break it as
    // well as a missing cone.
    ASSERT_EQ(cones.ChildCount(), int(layout.cones.size()));
    for (const SceneObject* cone : cones.Children()) {
        EXPECT_EQ(cone->tag, "Cone");
        // As a trigger the cone reports the contact without stopping the car.
        EXPECT_TRUE(cone->Get<Collider>().isTrigger);
    }
    const SceneObject& driftGate = *GetWithTag("PerfectDriftGate").Parent();
    const Label* startText = driftGate.Child("Start Text").FindInChildren<Label>();
    EXPECT_NE(startText, nullptr);
    const SceneObject& flags = GetWithTag("CaptureFlagContainer");
    const auto list = flags.Get<DrawCaptureFlag>().captureFlagList;
    ASSERT_EQ(list.size(), layout.flags.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(&list[i]->object, &flags.Child(int(i))) << "the list is the children, in order";
        EXPECT_EQ(list[i]->object.tag, "CaptureFlag");
        // Switching the container off and on above leaves each flag's own state as it was, so the
        // later flags are still hidden.
        EXPECT_EQ(list[i]->object.IsActive(), i == 0) << "only the flag to reach shows";
    }
}

/// A layout of another world, and the grounds that a wheel meets across its road and up to its walls.
struct WorldGroundCase {
    const char* layout;
    std::set<std::string> grounds;
};

class WorldGrounds : public EngineTest, public testing::WithParamInterface<WorldGroundCase> {
protected:
    WorldGrounds() {
        // The parameter is read when the scene is built, so each case gets its own layout under
        // the same scene name.
        Scenes::Register("Test World",
                         {.build = [](SceneBuilder& scene) { BuildTrackWorld(scene, GetParam().layout); }});
        Scenes::Load("Test World");
        RunFrames(2);
    }
};

TEST_P(WorldGrounds, CarryWheelsOnGroundsThatTheTyresKnowAndStopThemAtTheWalls) {
    const art::TrackLayout& layout = art::TrackLayout::Get(GetParam().layout);
    const GroundMaterialManager& manager = GetWithTag("GroundMaterialManager").Get<GroundMaterialManager>();
    std::set<std::string> grounds;
    for (std::size_t i = 0; i < layout.points.size(); i += 4) {
        const art::TrackPoint& point = layout.points[i];
        // Goes closer to the walls than the probes above, and on both sides: with walls at 12 m,
        // to 11.5 and -11.5.
        for (const float offset : {0.0f, point.width / 2 + 0.6f, point.wallRight - 0.5f, -(point.wallLeft - 0.5f)}) {
            const auto ground =
                Physics::CastRay({point.At(offset) + kUp * 2.0f, -kUp, 4}, {.triggers = Triggers::Ignore});
            ASSERT_TRUE(ground) << "at " << point.distance << " m, " << offset << " m across";
            EXPECT_EQ(ground->collider->object.Layer(), kGroundLayer);
            // A surface used by a world must also be known to the ground material manager; one
            // that it does not know gives null here.
            EXPECT_NE(manager.GetGroundMaterial(ground->collider->material.get()), nullptr)
                << ground->collider->material->name << " has no grip of its own";
            grounds.insert(ground->collider->material->name);
        }
        for (const float side : {-1.0f, 1.0f}) {
            const auto wall = Physics::CastRay({point.position + kUp * 0.5f, point.Level() * side, 30},
                                               {.layers = LayerMask::Of({kWallLayer}), .triggers = Triggers::Ignore});
            ASSERT_TRUE(wall) << "at " << point.distance << " m";
        }
    }
    // An exact match: a world that gains or loses a surface needs its case below changed too.
    EXPECT_EQ(grounds, GetParam().grounds);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldGrounds,
                         testing::Values(WorldGroundCase{"SPONSORED_STRAIGHT_TN", {"Asphalt", "Kerb", "Grass"}},
                                         WorldGroundCase{"CITY_LOOP_TN", {"Asphalt", "Pavement"}},
                                         WorldGroundCase{"CITY_PARKING_LOT", {"Asphalt", "Pavement"}}),
                         [](const testing::TestParamInfo<WorldGroundCase>& info) {
                             // GoogleTest advises against underscores in test names, so
                             // CITY_LOOP_TN becomes CITYLOOPTN. The names must still differ from
                             // one another once they are stripped.
                             std::string name = info.param.layout;
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
}  // namespace polvera
