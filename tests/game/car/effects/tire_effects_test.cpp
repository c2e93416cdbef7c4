/*
 * Covers what sliding tyres leave behind, skid marks and smoke, along with the car's shadow rig
 * and the exhaust flames. The marks renderer is first tested alone, by chaining marks through the
 * index each call returns. The tyre tests then switch the vehicle controller off and write the
 * wheel records by hand every frame, so the effects component reads known slip and contact points
 * and passes them on to the renderer and the emitter named by the ground material. Expected counts
 * and times rest on frames of 0.02 s.
 */
#include "engine/render/particle_system.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/effects/tire_marks_renderer.h"
#include "game/car/effects/tire_particle_emitter.h"
#include "game/car/effects/vehicle_tire_effects.h"
#include "game/car/vehicle/test_car.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
namespace {

using testing::FloatNear;

TireMarksRenderer& AddMarksRenderer(int maxMarks = 1024) {
    SceneObject& object = CreateObject("Skidmarks Renderer");
    // Inactive until maxMarks and the material are set, so that the renderer becomes active with
    // its final ring size.
    object.SetActive(false);
    auto& renderer = object.Add<TireMarksRenderer>();
    renderer.maxMarks = maxMarks;
    renderer.material = std::make_shared<Material>("Marks", Shader::Blended);
    object.SetActive(true);
    return renderer;
}

using MarksTest = EngineTest;

TEST_F(MarksTest, AMarkTooCloseToTheLastOfItsChainIsNotStored) {
    TireMarksRenderer& marks = AddMarksRenderer();
    // An index of -1 starts a new chain; passing the returned index on joins the next mark to this
    // one.
    const int first = marks.AddMark({0, 0, 0}, kUp, 1, 1, 0.2f, -1);
    // Only 5 cm on, so the old index comes back and the chain can go on from it. The next mark, 15
    // cm from the same first one, is far enough.
    EXPECT_EQ(marks.AddMark({0, 0, 0.05f}, kUp, 1, 1, 0.2f, first), first);
    const int second = marks.AddMark({0, 0, 0.15f}, kUp, 1, 1, 0.2f, first);
    EXPECT_EQ(second, first + 1);
    // Segments join two marks, so a chain of two stored marks makes one.
    EXPECT_EQ(marks.SegmentCount(), 1);
    EXPECT_EQ(marks.AddMark({0, 0, 1}, kUp, 1, 0, 0.2f, second), -1);  // no skid, no mark: the chain ends

    marks.object.SetActive(false);
    EXPECT_EQ(marks.AddMark({0, 0, 2}, kUp, 1, 1, 0.2f, -1), -1);
}

TEST_F(MarksTest, TheRingOverwritesTheOldestSegmentsAndFadesTheOlderHalf) {
    TireMarksRenderer& marks = AddMarksRenderer(10);
    int last = -1;
    // Thirteen marks in one chain make segments 0 to 11. With ten slots, segments 10 and 11 take
    // slots 0 and 1 from the oldest two.
    for (int mark = 0; mark < 13; ++mark) last = marks.AddMark({0, 0, float(mark)}, kUp, 1, 1, 0.2f, last);
    // The count goes on past the size of the ring: 12 segments were laid, though 10 are kept.
    ASSERT_EQ(marks.SegmentCount(), 12);
    RunFrames(1);

    const auto& vertices = marks.MarksMesh().vertices;
    ASSERT_EQ(vertices.size(), 40u);
    // Segment 11, from mark 11 to mark 12, took slot 1; its left edge lies 0.1 m to the side, 0.02 m up.
    EXPECT_THAT(vertices[4 * 1 + 2].position, IsNear(Vec3(-0.1f, 0.02f, 12), 1e-5f));
    // The oldest kept is segment 2, in slot 2, fully faded; five fade in steps of a fifth.
    std::vector<int> alphas;
    // Slots 2 to 7 hold segments 2 to 7, oldest first. A fifth of 255 is 51, so the sixth is the
    // first at full strength.
    for (int slot = 2; slot < 8; ++slot) alphas.push_back(vertices[std::size_t(4 * slot)].color.a);
    EXPECT_THAT(alphas, testing::ElementsAre(0, 51, 102, 153, 204, 255));
    EXPECT_EQ(vertices[4 * 2 + 2].color.a, 51);  // the far end is one step further on
}

/// A test car whose wheel records the test writes, sliding at full slip over ground with marks and smoke.
class TireEffectsTest : public EngineTest {
protected:
    TireEffectsTest() {
        car = TestCar::Place();
        RunFrames(10);
        car->SetEnabled(false);  // the records now keep what the test writes
        SceneObject& smoke = CreateObject("Smoke Emitter");
        smoke.Add<ParticleSystem>(ParticleDefinition{}, std::make_shared<Material>("Smoke", Shader::Smoke));
        ground.marksRenderer = &AddMarksRenderer();
        ground.particleEmitter = &smoke.Add<TireParticleEmitter>();
        effects = car->object.Add<VehicleTireEffects>();
        groundCollider = FindObject("Ground")->Find<Collider>();
    }

    /// One frame of every wheel sliding forwards at `slip` m/s, the contact moving 0.2 m.
    void Slide(float slip, float downforceRatio = 1) {
        // Goes on counting across calls, so the contact keeps moving forwards even when a test
        // calls Slide in several loops.
        ++frames;
        for (WheelData& wheel : car->wheelData()) {
            wheel.grounded = true;
            wheel.hit.collider = groundCollider;
            wheel.groundMaterial = &ground;
            // The car itself need not move: the wheel's position is flattened to height 0 and
            // shifted by 0.2 m for each frame so far, far enough apart for marks to be stored.
            wheel.rayHit.point = wheel.collider->transform.Position() * Vec3(1, 0, 1) + Vec3(0, 0, 0.2f * frames);
            wheel.rayHit.normal = kUp;
            wheel.combinedTireSlip = slip;
            wheel.downforceRatio = downforceRatio;
        }
        RunFrames(1);
    }

    Ref<VehicleController> car;
    Ref<VehicleTireEffects> effects;
    Ref<Collider> groundCollider;
    GroundMaterial ground;
    int frames = 0;
};

TEST_F(TireEffectsTest, OnlyTheRearWheelsLeaveMarks) {
    EXPECT_TRUE(car->computeExtendedTireData);
    for (int frame = 0; frame < 20; ++frame) Slide(5);
    const auto& fx = effects->FxData();
    ASSERT_EQ(fx.size(), 4u);
    EXPECT_EQ(fx[0].lastMarksIndex, -1);
    EXPECT_EQ(fx[1].lastMarksIndex, -1);
    EXPECT_GE(fx[2].lastMarksIndex, 0);
    EXPECT_GE(fx[3].lastMarksIndex, 0);
    // Twenty frames give ten marks a wheel, hence nine segments for each of the two rear wheels.
    EXPECT_EQ(ground.marksRenderer->SegmentCount(), 2 * 9);  // a mark every 0.02 s of waiting: every other frame
}

TEST_F(TireEffectsTest, MarksEndOnAMovingBody) {
    Slide(5);
    SceneObject& platform = CreateObject("Platform");
    platform.Add<RigidBody>();
    groundCollider = platform.Add<BoxCollider>(BoxColliderDef{.size = {5, 0.2f, 5}});
    const int segments = ground.marksRenderer->SegmentCount();
    // On fixed ground ten frames would add several segments to both rear chains; here the count
    // must stand still and the chain be cut, so that no segment later joins the platform to the
    // ground.
    for (int frame = 0; frame < 10; ++frame) Slide(5);
    EXPECT_EQ(ground.marksRenderer->SegmentCount(), segments);
    EXPECT_EQ(effects->FxData()[2].lastMarksIndex, -1);
}

TEST_F(TireEffectsTest, SmokeThickensWithSustainedSlidingAndThinsAfter) {
    for (int frame = 0; frame < 150; ++frame) Slide(5);  // 3 s
    const float slipTime = effects->FxData()[2].slipTime;
    EXPECT_THAT(slipTime, FloatNear(3, 1e-3f));
    EXPECT_THAT(InverseLerp(effects->minIntensityTime, effects->maxIntensityTime, slipTime), FloatNear(0.45f, 0.01f));
    EXPECT_GT(ground.particleEmitter->object.Get<ParticleSystem>().Count(), 0);

    // One second without slip takes one second off the slip time: it falls as fast as it rose and
    // is not reset.
    for (int frame = 0; frame < 50; ++frame) Slide(0);
    EXPECT_THAT(effects->FxData()[2].slipTime, FloatNear(2, 1e-3f));
}

TEST_F(TireEffectsTest, EmitsAtItsRateWithLifetimesFromPressureAndIntensity) {
    TireParticleEmitter& emitter = *ground.particleEmitter;
    auto& system = emitter.object.Get<ParticleSystem>();
    float next = -1;
    for (int frame = 0; frame < 50; ++frame) {
        // The emitter hands back the time of its next particle and the caller must pass it in
        // again. Passing -1 each time would start the schedule anew.
        next = emitter.EmitParticle({}, {}, {}, 1, 0.5f, next);
        RunFrames(1);
    }
    // Fifty frames make one second; one particle either way is allowed for where the first and
    // last fall.
    EXPECT_THAT(system.Count(), testing::AllOf(testing::Ge(9), testing::Le(11)));  // 10 a second
    EXPECT_EQ(emitter.EmitParticle({}, {}, {}, 0, 1, -1), -1);                     // no pressure, no smoke
}

TEST_F(TireEffectsTest, ShadowRigKeepsItsWorldHeadingAsTheCarTurns) {
    SceneObject& rig = car->object.AddChild("Shadow");
    auto& shadow = rig.Add<ProxyShadowMoveWithCar>();
    // The rig is a child and turns by 90 degrees with its parent, so the call has to undo that for
    // the world rotation to be identity again.
    car->transform.SetRotation(Euler(0, 90, 0));
    shadow.RotateCarShadow();
    EXPECT_THAT(Angle(rig.transform.Rotation(), Quat()), FloatNear(0, 0.01f));
}

using ExhaustTest = EngineTest;

TEST_F(ExhaustTest, ABlowOffLightsTheFlamesForALittleOver0_3Seconds) {
    SceneObject& exhaust = CreateObject("Exhaust");
    for (const char* name : {"Left Flame", "Right Flame"}) {
        exhaust.AddChild(name).Add<ParticleSystem>(ParticleDefinition{},
                                                   std::make_shared<Material>("Flame", Shader::Additive));
    }
    // Added after its two children, which it then counts as the exhausts.
    auto& fire = exhaust.Add<ExhaustFire>();
    EXPECT_EQ(fire.ExhaustCount(), 2);
    fire.DoFlameAnimation();
    std::vector<bool> emitting;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        emitting.push_back(exhaust.Child("Right Flame").Get<ParticleSystem>().isEmitting);
    }
    EXPECT_EQ(std::count(emitting.begin(), emitting.end(), true), 16);  // 0.32 s of frames of 0.02 s
    EXPECT_FALSE(emitting.back());
}

}  // namespace
}  // namespace polvera
