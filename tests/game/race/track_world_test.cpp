#include "art/track/layout.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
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
        for (const float offset : {0.0f, point.width / 2 + 0.6f, -(point.wallLeft - 1)}) {
            const auto ground =
                Physics::CastRay({point.At(offset) + kUp * 2.0f, -kUp, 4}, {.triggers = Triggers::Ignore});
            ASSERT_TRUE(ground) << "at " << point.distance << " m, " << offset << " m across";
            EXPECT_EQ(ground->collider->object.Layer(), kGroundLayer);
            EXPECT_NEAR(ground->distance, 2, 0.1f);
            grounds.insert(ground->collider->material->name);
        }
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 from = point.position + kUp * 0.5f;
            const auto wall = Physics::CastRay({from, point.Level() * side, 30},
                                               {.layers = LayerMask::Of({kWallLayer}), .triggers = Triggers::Ignore});
            ASSERT_TRUE(wall) << "at " << point.distance << " m";
            EXPECT_LT(Dot(wall->normal, point.Level() * side), 0) << "the wall faces the road";
        }
    }
    EXPECT_EQ(grounds, (std::set<std::string>{"Asphalt", "Kerb", "Grass"}));
}

TEST_F(TrackWorld, ListsItsCheckpointsInDrivingOrderUnderTheirObject) {
    SceneObject* checkPoints = FindObject("CheckPoints");
    ASSERT_NE(checkPoints, nullptr);
    const std::vector<SceneObject*> gates = checkPoints->Children();
    ASSERT_EQ(gates.size(), layout.checkpoints.size());
    for (std::size_t i = 0; i < gates.size(); ++i) {
        EXPECT_EQ(gates[i]->tag, "CheckPoint");
        EXPECT_THAT(gates[i]->transform.Position(), IsNear(layout.checkpoints[i].position, 0.01f));
        EXPECT_TRUE(gates[i]->Get<BoxCollider>().isTrigger);
        // A car anywhere across the road, driving along it, goes through the gate.
        const art::TrackPoint road = layout.PointAt(layout.checkpoints[i].distance - 3);
        for (const float across : {-road.width / 2 + 0.5f, 0.0f, road.width / 2 - 0.5f}) {
            const auto hit = Physics::CastRay({road.At(across) + road.up * 0.5f, road.forward, 6},
                                              {.layers = LayerMask::Of({kTrackTriggerLayer})});
            ASSERT_TRUE(hit) << "gate " << i << ", " << across << " m across";
            EXPECT_EQ(&hit->collider->object, gates[i]);
        }
    }
    for (const char* path : {"Car Creator", "Car Starter", "Camera Controller/Main Camera", "Cinematic Objects/Shot 0",
                             "Directional Light (High)", "GroundMaterialManager/Skidmarks Renderer",
                             "GroundMaterialManager/Smoke Emitter"})
        EXPECT_NE(FindObject(path), nullptr) << path;

    // The finish line waits, hidden, on the last gate until the rules show it near the end of the last lap.
    const CheckPointList& list = checkPoints->Get<CheckPointList>();
    ASSERT_EQ(list.CheckPointArray().size(), gates.size());
    ASSERT_TRUE(list.finishLine);
    EXPECT_FALSE(list.finishLine->object.IsActiveSelf());
    EXPECT_THAT(list.finishLine->Position(), IsNear(gates.back()->transform.Position(), 0.01f));
}

}  // namespace
}  // namespace polvera
