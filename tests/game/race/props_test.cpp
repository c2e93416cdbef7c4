/*
 * Checks the props that decide a race: cones to knock over, slalom gates and flags to capture. The
 * tests build small courses from code, let the calculators and managers initialise over the
 * finished hierarchy, and then report hits by passing in colliders or raising events instead of
 * driving a car. The answers are return values, counters, materials, active states and the
 * game-over event. Course positions lie along z, so that distances, and the times derived from
 * them, can be worked out by hand.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/race/drift/drift_manager_base.h"
#include "game/race/props/capture_flags.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/props/navigation_marker.h"
#include "game/race/props/slalom_flags.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

/// Named as a scene would name it, for the look-ups by name.
SceneObject& Spawn(std::string name, Vec3 position, const std::function<void(SceneObject&)>& build = {}) {
    // The callback fills the new object with children and components; left empty, it gives a bare
    // named object.
    SceneObject& object = Instantiate({name,
                                       [&](SceneObject& built) {
                                           if (build) build(built);
                                       }},
                                      position, Quat());
    // The name is moved only here, after the call above has taken its copy. Moving it earlier
    // would hand over an emptied string.
    object.name = std::move(name);
    return object;
}

/// The counter panel that cone races fill.
struct CounterPanel {
    // The manager is never given these labels, so the names and the nesting are part of what is
    // tested. The panel is built ahead of the cones for that reason. The pointers refer to labels
    // that belong to the scene.
    CounterPanel() {
        Spawn("Canvas 2D", {}, [this](SceneObject& canvas) {
            SceneObject& panel = canvas.AddChild("Main Panel").AddChild("UI Interface").AddChild("Cone Count");
            total = &panel.AddChild("Total Count Text").Add<Label>();
            count = &panel.AddChild("Count Text").Add<Label>();
        });
    }
    Label* total = nullptr;
    Label* count = nullptr;
};

using Cones = EngineTest;

// A hit returns true only when it fells the last standing cone. With three registered, hitting
// cone 1 leaves 2; hitting it again and hitting the inactive cone 3 change nothing; cone 0 leaves
// 1, and cone 2 leaves 0 and returns true.
TEST_F(Cones, CountOnlyTheStandingOnesAndFallOnceEach) {
    const CounterPanel panel;
    std::vector<Collider*> colliders;
    SceneObject& container = Spawn("Cones", {}, [&](SceneObject& cones) {
        cones.Add<ConeManager>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& cone = cones.AddChild("Cone");
            cone.tag = "Cone";
            colliders.push_back(&cone.Add<BoxCollider>(BoxColliderDef{.isTrigger = true}));
            cone.Add<Animator>().Triggered("Collide", Clip().Lasting(0.1f));
            // The animator is off while the cone stands, and the hit is expected to switch it on.
            cone.Get<Animator>().SetEnabled(false);
            if (i == 3) cone.SetActive(false);  // not in this race
        }
    });
    // Init comes after the whole container is built, because it counts the cones that are active
    // at that moment.
    ConeManager& cones = container.Get<ConeManager>();
    cones.Init();
    EXPECT_EQ(cones.TotalConeCount(), 3);
    EXPECT_EQ(panel.total->text, "/3");
    EXPECT_EQ(panel.count->text, "3");

    EXPECT_FALSE(cones.ConeSmashed(*colliders[1]));
    EXPECT_FALSE(colliders[1]->IsEnabled()) << "a fallen cone cannot be hit again";
    EXPECT_TRUE(colliders[1]->object.Get<Animator>().IsEnabled());
    EXPECT_FALSE(cones.ConeSmashed(*colliders[1]));
    EXPECT_FALSE(cones.ConeSmashed(*colliders[3])) << "an unregistered cone counts nothing";
    EXPECT_EQ(cones.ConesLeft(), 2);
    EXPECT_EQ(panel.count->text, "2");
    EXPECT_FALSE(cones.ConeSmashed(*colliders[0]));
    EXPECT_TRUE(cones.ConeSmashed(*colliders[2])) << "the last cone";
    EXPECT_EQ(cones.TotalConeCount() - cones.ConesLeft(), 3);
}

class SlalomGates : public EngineTest {
protected:
    /// The spawn point at z = 0, gates at the given z, and the finish at `finish`.
    void Build(std::vector<float> gateZ, float finish) {
        Spawn("Car Creator", {});
        Spawn("CheckPoints", {}, [&](SceneObject& points) {
            // The finish is the last checkpoint. The one halfway is there to show that the
            // allowance of the last gate is measured to the end of the course and not to the first
            // checkpoint.
            points.AddChild("CheckPoint 0").transform.SetPosition({0, 0, finish / 2});
            points.AddChild("CheckPoint 1").transform.SetPosition({0, 0, finish});
        });
        SceneObject& container = Spawn("Slalom Flags", {}, [&](SceneObject& flags) {
            auto& draw = flags.Add<DrawSlalomGate>();
            flags.Add<SlalomGateTimesCalculator>();
            for (const float z : gateZ) {
                SceneObject& gate = flags.AddChild("Gate");
                gate.transform.SetPosition({0, 0, z});
                auto& flag = gate.Add<SlalomFlag>();
                SceneObject& banner = gate.AddChild("Flag");
                // Banner and bar have separate renderers and are checked separately, since a gate
                // has to recolour both.
                flag.renderer = banner.Add<MeshRenderer>(nullptr, green);
                banner.AddChild("Bar").Add<MeshRenderer>(nullptr, green);
                flag.rightCollider = gate.AddChild("Right").Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
                flag.wrongCollider = gate.AddChild("Wrong").Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
                flag.greenFlagMat = flag.greenBarMat = green;
                flag.whiteFlagMat = flag.whiteBarMat = white;
                flag.redFlagMat = flag.redBarMat = red;
                // The order of this list is the order of the gates on the course; each allowance
                // depends on the gate that follows.
                draw.flagList.push_back(gate.transform);
            }
        });
        calculator = &container.Get<SlalomGateTimesCalculator>();
        calculator->Init();
        for (const Ref<Transform>& gate : container.Get<DrawSlalomGate>().flagList)
            gates.push_back(&gate->object.Get<SlalomFlag>());
    }

    // Materials are compared as shared pointers, so a gate must put on the very material it was
    // given, not an equal copy.
    static const MaterialPtr& Flag(const SlalomFlag& gate) { return gate.renderer->materials[0]; }
    static const MaterialPtr& Bar(const SlalomFlag& gate) {
        return gate.renderer->object.Child(0).Get<MeshRenderer>().materials[0];
    }

    MaterialPtr green = std::make_shared<Material>("Green", Shader::Lit);
    MaterialPtr white = std::make_shared<Material>("White", Shader::Lit);
    MaterialPtr red = std::make_shared<Material>("Red", Shader::Lit);
    SlalomGateTimesCalculator* calculator = nullptr;
    std::vector<SlalomFlag*> gates;
};

TEST_F(SlalomGates, AllowTimeInProportionToTheDistanceToTheNextPoint) {
    // The times come to a fifth of a second for each metre: 25 m from the spawn point to the first
    // gate give 5 s, the 40 m between gates give 8 s, and the 30 m from 105 to the finish at 135
    // give 6 s.
    Build({25, 65, 105}, 135);
    EXPECT_FLOAT_EQ(calculator->startTime(), 5);
    EXPECT_FLOAT_EQ(gates[0]->timeDiff(), 8);
    EXPECT_FLOAT_EQ(gates[1]->timeDiff(), 8);
    EXPECT_FLOAT_EQ(gates[2]->timeDiff(), 6) << "the last gate's allowance runs to the finish";
    EXPECT_EQ(calculator->Gates().size(), 3u);
}

TEST_F(SlalomGates, AnswerOncePerSideAndOpenAgainAtANewLap) {
    Build({25, 65}, 100);
    SlalomFlag& passed = *gates[0];
    SlalomFlag& missed = *gates[1];
    // The right side yields the gate's allowance, here 40 m and so 8 s; the wrong side yields -1.
    // A collider that belongs to neither side yields 0.
    EXPECT_FLOAT_EQ(passed.GetTimeDiff(*passed.rightCollider), 8);
    EXPECT_EQ(Flag(passed), white);
    EXPECT_EQ(Bar(passed), white);
    EXPECT_FLOAT_EQ(missed.GetTimeDiff(*missed.wrongCollider), -1);
    EXPECT_EQ(Flag(missed), red);
    EXPECT_EQ(Bar(missed), red);
    EXPECT_FLOAT_EQ(missed.GetTimeDiff(*passed.rightCollider), 0) << "another gate's collider";
    // Either answer closes the whole gate: both colliders go inactive, so the other side cannot be
    // hit afterwards.
    for (const SlalomFlag* gate : gates) {
        EXPECT_FALSE(gate->IsOpen());
        EXPECT_FALSE(gate->rightCollider->object.IsActive());
        EXPECT_FALSE(gate->wrongCollider->object.IsActive());
    }
    calculator->ResetAllSlalomFlags();
    for (const SlalomFlag* gate : gates) {
        EXPECT_TRUE(gate->IsOpen());
        EXPECT_TRUE(gate->wrongCollider->object.IsActive());
        EXPECT_EQ(Flag(*gate), green);
        EXPECT_EQ(Bar(*gate), green);
    }
}

class CaptureFlags : public EngineTest {
protected:
    CaptureFlags() {
        EventManager::OnGameOver.Add(
            &listener, [this](bool success, RaceFinishDetail detail) { overs.emplace_back(success, detail); });
    }

    /// The spawn point at the origin and flags along +z, each `gaps[i]` metres before the next, the first at `first`.
    void Build(float first, const std::vector<float>& gaps) {
        Spawn("Car Creator", {});
        SceneObject& container = Spawn("Capture Flags", {}, [&](SceneObject& flags) {
            flags.tag = "CaptureFlagContainer";
            auto& draw = flags.Add<DrawCaptureFlag>();
            flags.Add<CaptureFlagTimeCalculator>();
            float z = first;
            // There is one flag more than there are gaps. A first distance of 30 with gaps of 40
            // and 40 puts flags at 30, 70 and 110.
            for (std::size_t i = 0; i <= gaps.size(); ++i) {
                SceneObject& flag = flags.AddChild("Flag");
                flag.transform.SetPosition({0, 0, z});
                flag.Add<CaptureFlag>();
                flag.AddChild("Marker").Add<NavigationMarker>();
                draw.captureFlagList.push_back(flag.transform);
                // Only the first flag starts active; the others wait until the flag before them is
                // reached.
                if (i > 0) flag.SetActive(false);
                if (i < gaps.size()) z += gaps[i];
            }
        });
        calculator = &container.Get<CaptureFlagTimeCalculator>();
        calculator->Init();
        // The inactive flags are gathered too, since the tests address flags by their index along
        // the course.
        for (SceneObject* flag : container.Children()) flags.push_back(flag);
    }

    CaptureFlag& Flag(std::size_t i) { return flags[i]->Get<CaptureFlag>(); }

    Tracked listener;
    std::vector<std::pair<bool, RaceFinishDetail>> overs;
    CaptureFlagTimeCalculator* calculator = nullptr;
    std::vector<SceneObject*> flags;
};

TEST_F(CaptureFlags, GiveLessTimeAsTheRaceGoesOn) {
    struct Case {
        int index;
        double multiplier;
    };
    // The index counts from zero. The factor starts above one, drops below one at the second flag
    // and turns negative at index 37, so that distance alone would then take time away.
    for (const Case& c : {Case{0, 1.2}, Case{1, 0.998}, Case{10, 0.891}, Case{20, 0.622}, Case{31, 0.224},
                          Case{36, 0.029}, Case{37, -0.010}, Case{50, -0.503}}) {
        EXPECT_NEAR(CaptureFlagTimeCalculator::MultiplierOf(c.index), c.multiplier, 0.0015) << c.index;
    }
}

TEST_F(CaptureFlags, StartAtTwelveSecondsAtLeast) {
    // At 0.115 s a metre, 100 m earn 11.5 s and keep them, though that is under twelve. 60 m would
    // earn only 6.9 s and get 12 s instead.
    for (const auto& [first, start] : {std::pair{60.0f, 12.0f}, {100.0f, 11.5f}}) {
        Restart();
        // The pointers of the round before refer to objects of the world that was just restarted,
        // and Build appends to this list.
        flags.clear();
        Build(first, {50});
        EXPECT_FLOAT_EQ(calculator->startTime(), start) << first << " m to the first flag";
    }
}

TEST_F(CaptureFlags, AddTheirBonusAndFloorItFromTheThirtySecondFlagOn) {
    // 50 m after flags 0 and 10, 10 m after flag 30, 10 m after 31 and 100 m after 32.
    std::vector<float> gaps(34, 20);
    gaps[0] = gaps[10] = 50;
    gaps[30] = gaps[31] = 10;
    gaps[32] = 100;
    Build(100, gaps);
    // The bonus is gap times 0.115 times multiplier: 50 * 0.115 * 1.2 = 6.9 after flag 0, and 50 *
    // 0.115 * 0.891 = 5.12 after flag 10.
    EXPECT_NEAR(Flag(0).timeDiff(), 6.9f, 1e-4f);
    EXPECT_NEAR(Flag(10).timeDiff(), 5.12f, 0.01f);
    EXPECT_NEAR(Flag(30).GetTimeDiff(), 0.30f, 0.01f) << "no floor before the 32nd flag";
    // Index 31 is the 32nd flag. Its 10 * 0.115 * 0.224 = 0.26 s is replaced by 4 s, while the
    // similar 0.30 s of index 30 is left alone. The 100 m gap after index 32 gives just over 2 s,
    // which is too much to be replaced.
    EXPECT_FLOAT_EQ(Flag(31).GetTimeDiff(), 4) << "0.26 s is raised to 4 s";
    EXPECT_NEAR(Flag(32).GetTimeDiff(), 100 * 0.115 * CaptureFlagTimeCalculator::MultiplierOf(32), 0.01f)
        << "above 2 s it stands";
}

TEST_F(CaptureFlags, ShowTheNextFlagAndWinAtTheLastWhileTheArrowLeads) {
    Build(30, {40, 40});
    // The arrow hangs 1 m above the course, so it has to dip as well as turn: towards a flag 70 m
    // away a level arrow would be off by about 0.014, well beyond the tolerance of 0.001.
    SceneObject& arrowObject =
        Spawn("Arrow", {0, 1, 0}, [](SceneObject& arrow) { arrow.Add<CaptureFlagArrowController>(); });
    auto& arrow = arrowObject.Get<CaptureFlagArrowController>();
    SceneObject& car = Spawn("Car", {}, [](SceneObject& built) {
        // Without gravity the car stays at the start during the frames that the loop runs.
        built.Add<RigidBody>(RigidBodyDef{.usesGravity = false});
        auto& controller = built.Add<VehicleController>();
        controller.wheels.push_back({.wheelCollider = &built.AddChild("Wheel").Add<WheelCollider>()});
    });
    // Raised by hand, since no car is loaded here; the first target of the arrow is checked right
    // after it.
    EventManager::CarLoaded(car.Get<VehicleController>());
    EXPECT_EQ(arrow.ActiveCaptureFlag().Get(), &flags[0]->transform);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(flags[i]->IsActive());
        // One arrival takes both steps: the flag is asked for its time, then the event announces
        // it.
        Flag(i).GetTimeDiff();
        EventManager::CaptureFlagEntered(flags[i]->transform);
        RunFrames(1);
        // Clamped to the last index: with three flags the targets after each arrival are 1, 2 and
        // 2.
        const std::size_t next = std::min(i + 1, flags.size() - 1);
        EXPECT_EQ(arrow.ActiveCaptureFlag().Get(), &flags[next]->transform) << "the last keeps its target";
        if (i + 1 < flags.size()) {
            EXPECT_TRUE(flags[i + 1]->IsActive());
            EXPECT_FALSE(flags[i]->GetInChildren<NavigationMarker>().IsEnabled());
        }
        EXPECT_THAT(Normalized(flags[next]->transform.Position() - arrowObject.transform.Position()),
                    IsNear(arrowObject.transform.Forward(), 1e-3f));
    }
    // The whole list is compared, so the race must end exactly once, with success, and not at an
    // earlier flag.
    EXPECT_EQ(overs, (std::vector<std::pair<bool, RaceFinishDetail>>{{true, RaceFinishDetail::NONE}}));
}

}  // namespace
}  // namespace polvera
