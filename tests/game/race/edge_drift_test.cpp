/*
 * Glides a car past a wall through a trigger zone and checks when an edge drift starts, what it
 * earns per frame, how its line is drawn and when its points are banked. Build lays out the wall,
 * zone, score display and car and sets the fixture's pointers; Glide then moves the car by speed ×
 * frames × frame time, which decides where in the zone it is. Points gather in the edge manager
 * and reach the display's total only when they are banked. Build must come before the first Glide,
 * and again after each Restart.
 */
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/line_renderer.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/race/drift/drift_manager_base.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

// Physics layer shared by the wall and the edge manager's mask; the two must agree or the wall is
// not found.
constexpr int kWall = 11;

/// A drift that is on or off as the test says.
class HeldDrift : public DriftManager_Base {
public:
    // Public and on from the start, so a test can stop and resume the drift without any sliding.
    bool isActive = true;
    bool IsDriftActive() const override { return isActive; }
    void OnGameOver() override {}
};

/// A weightless car high in the air, gliding along +z beside a wall on its left into an edge zone 40 m long.
class EdgeDrift : public EngineTest {
protected:
    void Build(float wallGap, bool hasWall = true) {
        if (hasWall) {
            SceneObject& wall = CreateObject("Wall");
            wall.SetLayer(kWall);
            // The box is 1 m thick, so its centre sits half a metre beyond the face the gap is
            // measured to: a gap of 2 puts the centre at x = -3.4 and the face at -2.9.
            wall.transform.SetPosition({kSide - wallGap - 0.5f, 100, 0});
            wall.Add<BoxCollider>(BoxColliderDef{.size = {1, 4, 400}});
        }
        SceneObject& zone = CreateObject("Edge Zone");
        zone.tag = "EdgeFlag";
        // The zone lies between the car and the wall, so it must not be what a ray towards the
        // wall hits.
        zone.SetLayer(kIgnoreRaysLayer);
        // Deep enough to hold the car's left corners whatever the wall's distance, and not its right ones.
        zone.transform.SetPosition({-3, 100, 20});
        // Spans x from -6 to 0 and z from 0 to 40. The car starts at z = -4 with its front corner
        // boxes reaching to -2, so it touches the zone after 2 m.
        zone.Add<BoxCollider>(BoxColliderDef{.size = {6, 3, 40}, .isTrigger = true});
        display = &CreateObject("Canvas 3D").Add<InGameUI_3D_Manager>();
        display->object.tag = "Canvas3DMainPanel";
        display->SetEnabled(false);  // its texts need the languages; its total does not

        SceneObject& root = Instantiate(
            {"Car",
             [](SceneObject& car) {
                 car.Add<RigidBody>(RigidBodyDef{.mass = 1200, .usesGravity = false});
                 car.Add<BoxCollider>(BoxColliderDef{.size = {1.6f, 1.2f, 4}, .center = {0, 0.6f, 0}});
                 auto& controller = car.Add<VehicleController>();
                 controller.wheels.push_back({.wheelCollider = &car.AddChild("Wheel").Add<WheelCollider>()});
                 car.Add<LineRenderer>(std::make_shared<Material>("Line", Shader::Additive));
                 car.Add<EdgeOnCarManager>().layerMask = LayerMask::Of({kWall});
                 SceneObject& colliders = car.AddChild("Colliders");
                 for (const char* corner : {"FL", "RL", "FR", "RR"}) {
                     SceneObject& edge = colliders.AddChild(std::string("Edge Collider ") + corner);
                     // The second letter gives the side and the first the end: "RL" lands at x =
                     // -0.9, z = -1.8.
                     const bool isLeft = corner[1] == 'L', isFront = corner[0] == 'F';
                     edge.transform.SetLocalPosition({isLeft ? kSide : -kSide, 0.5f, isFront ? 1.8f : -1.8f});
                     edge.Add<BoxCollider>(BoxColliderDef{.size = Vec3(0.4f), .isTrigger = true});
                     edge.Add<EdgeOnCar>();
                 }
                 // Halfway along each side. These two carry no EdgeOnCar, so ActiveCorners leaves
                 // them out.
                 colliders.AddChild("Edge Point Left").transform.SetLocalPosition({kSide, 0.5f, 0});
                 colliders.AddChild("Edge Point Right").transform.SetLocalPosition({-kSide, 0.5f, 0});
                 car.Add<HeldDrift>();
             }},
            {0, 100, -4}, Quat());
        body = &root.Get<RigidBody>();
        edges = &root.Get<EdgeOnCarManager>();
        drift = &root.Get<HeldDrift>();
        line = &root.Get<LineRenderer>();
        // Starts at full opacity, so an alpha below 1 later on must come from the fade.
        line->startColor = kWhite;
        edges->SetDriftManager(drift);
        colliders = &root.Child("Colliders");
    }

    void Glide(float speed, int frames, double frameSeconds = 0.02) {
        body->velocity = kForward * speed;
        RunFrames(frames, frameSeconds);
    }

    // Counts the corners that are themselves switched on, from 0 to 4; the bool adds 1 or 0.
    int ActiveCorners() const {
        int count = 0;
        for (const SceneObject* child : colliders->Children())
            count += child->IsActiveSelf() && child->Find<EdgeOnCar>();
        return count;
    }

    /// m: x of the car's left side, where the wall is.
    static constexpr float kSide = -0.9f;

    RigidBody* body = nullptr;
    EdgeOnCarManager* edges = nullptr;
    HeldDrift* drift = nullptr;
    LineRenderer* line = nullptr;
    SceneObject* colliders = nullptr;
    InGameUI_3D_Manager* display = nullptr;
};

// The two runs cover 3.38 m and 3.44 m, both enough to bring the front left corner into the zone
// and too little for the rear one. Speed alone therefore decides whether the line starts.
TEST_F(EdgeDrift, NeedsMoreThanItsLeastSpeedToBegin) {
    Build(2);
    Glide(8.45f, 20);
    EXPECT_FALSE(edges->LineAnimationActive());
    EXPECT_FALSE(line->IsEnabled());
    Restart();
    Build(2);
    Glide(8.6f, 20);
    EXPECT_TRUE(edges->LineAnimationActive());
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_EQ(ActiveCorners(), 1) << "only the touching corner keeps feeling";
    EXPECT_GT(line->startColor.a, 0);
    EXPECT_LT(line->startColor.a, 1) << "the line fades in";
}

TEST_F(EdgeDrift, ScoresMoreTheCloserTheWallAndTheShorterTheFrame) {
    struct Case {
        double frameSeconds;
        float wallGap;
        int perFrame;
    };
    // Points come in whole numbers per frame. At a 3 m gap a frame of 1/30 s earns 5 and one of
    // 1/60 s earns 2, so 20 frames are worth 100 or 40; at 9 m nothing is left.
    for (const Case& c : {Case{1.0 / 30, 3, 5}, Case{1.0 / 60, 3, 2}, Case{1.0 / 60, 1.5f, 4}, Case{1.0 / 60, 4, 2},
                          Case{1.0 / 60, 5, 1}, Case{1.0 / 60, 9, 0}}) {
        SCOPED_TRACE(testing::Message() << c.wallGap << " m at " << 1 / c.frameSeconds << " fps");
        Restart();
        Build(c.wallGap);
        // About 0.4 s at 12 m/s is some 4.8 m, past the 2 m needed for contact. The score is read
        // after this run-up, so only the steady 20 frames count.
        Glide(12, int(0.4 / c.frameSeconds), c.frameSeconds);
        ASSERT_TRUE(edges->LineAnimationActive());
        const int before = edges->EdgeDriftInstantScore();
        Glide(12, 20, c.frameSeconds);
        EXPECT_EQ(edges->EdgeDriftInstantScore() - before, 20 * c.perFrame);
        // Rows that earn nothing make no claim about where the line ends.
        if (c.perFrame > 0) {
            EXPECT_NEAR(line->positions[0].x, kSide - c.wallGap, 0.01f) << "the line ends at the wall";
        }
    }
}

TEST_F(EdgeDrift, AMissedWallScoresNothingAndDrawsNoLineAway) {
    Build(2, false);
    Glide(12, 30);
    ASSERT_TRUE(edges->LineAnimationActive());
    EXPECT_EQ(edges->EdgeDriftInstantScore(), 0);
    // With nothing hit, both ends of the line fall together on the car. The car flies at a height
    // of 100, so an end left at the origin would fail the next check.
    EXPECT_LT(Distance(line->positions[0], line->positions[1]), 0.01f);
    EXPECT_GT(Length(line->positions[0]), 50) << "nowhere near the world's origin";
}

TEST_F(EdgeDrift, BanksWhenTheZoneIsLeftAndTheLineHasFaded) {
    Build(2);
    Glide(12, 100);  // 24 m: into the zone and along it
    const int earned = edges->EdgeDriftInstantScore();
    EXPECT_GT(earned, 300);
    EXPECT_EQ(display->TotalEdgeScore(), 0);
    // Another 36 m takes the car to z = 56, with its rear corners well past the zone's end at 40.
    // That leaves time for the line to fade and the points to be banked.
    Glide(12, 150);  // out of the zone's far end
    EXPECT_FALSE(edges->LineAnimationActive());
    EXPECT_GE(display->TotalEdgeScore(), earned) << "the points go on while the line fades";
    EXPECT_EQ(ActiveCorners(), 4);
}

TEST_F(EdgeDrift, ADriftThatEndsWellBanksAndACrashLosesThePoints) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        Restart();
        Build(2);
        Glide(12, 50);
        const int earned = edges->EdgeDriftInstantScore();
        ASSERT_GT(earned, 0);
        // Switched off before the event, so that whoever handles the end already sees no active
        // drift.
        drift->isActive = false;
        EventManager::DriftEnded(success, 0);
        EXPECT_EQ(display->TotalEdgeScore(), success ? earned : 0);
        EXPECT_EQ(edges->EdgeDriftInstantScore(), 0);
        if (!success) {
            EXPECT_EQ(ActiveCorners(), 4);
        }
        Glide(12, 2);
        EXPECT_FALSE(line->IsEnabled()) << "without a drift the line goes";
        // By now both left corners are deep in the zone and stay there, so resuming the drift
        // brings no fresh entry and the line must stay off.
        drift->isActive = true;
        Glide(12, 5);
        EXPECT_FALSE(line->IsEnabled()) << "a new line needs a new contact";
    }
}

}  // namespace
}  // namespace polvera
