/*
 * Checks two displays that live in the race world: a canvas that attaches itself to the player's
 * car, and a panel that shows the points of an edge drift. The fixtures build the objects by hand,
 * fill the components' public fields and then drive them through direct calls or simulated frames.
 * Results are read back from the labels, transforms and animator that the components work on. The
 * base set-up has to run first, since the canvas fixture takes the camera by its tag right after
 * it.
 */
#include "game/race/ui/on_car_ui.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

class OnCarCanvas : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        camera = &GetWithTag("MainCamera");
        root = &CreateObject("Canvas 3D");
        // The object stays inactive until the component's panel field is filled, so whatever the
        // component does on activation already finds the panel.
        root->SetActive(false);
        canvas = root->Add<Canvas>(CanvasMode::World);
        // Starts disabled, so that finding it enabled later proves that it was switched on during
        // the test.
        canvas->SetEnabled(false);
        root->transform.SetPosition({3, 2.6f, 5});
        position = &root->AddChild("Position Panel");
        auto& component = root->Add<OnCarUI>();
        component.positionPanel_Multiplayer = position;
        onCar = component;
        root->SetActive(true);
    }

    float Heading() const { return root->transform.EulerAngles().y; }

    SceneObject* camera = nullptr;
    SceneObject* root = nullptr;
    SceneObject* position = nullptr;
    Ref<Canvas> canvas;
    Ref<OnCarUI> onCar;
};

TEST_F(OnCarCanvas, RidesOnTheCarsBodyAndStandsInTheWorldTwoSecondsLater) {
    // Checked before a frame has run: activation at the end of the set-up is enough to hide the
    // panel.
    EXPECT_FALSE(position->IsActiveSelf()) << "a race alone has no positions";
    SceneObject& car = CreateObject("Car");
    car.tag = "Player";
    car.transform.SetPosition({3, 0, 5});
    SceneObject& body = car.AddChild("Body");
    car.Add<VehicleController>();
    car.Add<ModPartsOnCar>();
    car.Add<VehicleLoadEvent>();
    RunFrames(1);
    EXPECT_EQ(root->Parent(), &body);
    EXPECT_NEAR(root->transform.Position().y, 2.6f, 1e-4f) << "it keeps its place above the car";
    // The one frame before, at 45 a second, and these 1.9 s make about 1.92 s, still short of two.
    // The next 0.2 s lead to about 2.12 s, so the two checks fence in the moment without relying
    // on an exact frame.
    RunFor(1.9);
    EXPECT_FALSE(canvas->IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_EQ(canvas->mode, CanvasMode::World);
}

TEST_F(OnCarCanvas, TurnsTheShortWayTowardsTheCamerasHeading) {
    RunFrames(1);
    struct Case {
        float canvasHeading, cameraHeading;
    };
    // The first two pairs straddle north: from 10 to 350 the short way is -20 degrees, not +340,
    // and from 350 to 10 it is +20. The third is a plain turn of +10. No pair has equal headings,
    // which would make the division below one by zero.
    for (const Case& c : {Case{10, 350}, Case{350, 10}, Case{90, 100}}) {
        SCOPED_TRACE(c.canvasHeading);
        root->transform.SetRotation(Euler(0, c.canvasHeading, 0));
        camera->transform.SetRotation(Euler(0, c.cameraHeading, 0));
        // Called directly, with no frame run in between, so that exactly one step of the turn is
        // measured.
        onCar->InternalUpdate();
        const float turned = DeltaAngle(c.canvasHeading, Heading());
        const float wanted = DeltaAngle(c.canvasHeading, c.cameraHeading);
        EXPECT_GT(turned * wanted, 0) << "it turns towards the camera, the short way";
        // At 45 frames a second, 5 a second of the difference is about 11 % of it in a frame.
        EXPECT_NEAR(turned / wanted, 5.0f / kFramesPerSecond, 0.01f);
    }
}

/// The edge points on the car's canvas, and the edge total at its place on the screen.
class InGameUI3DTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        SceneObject& screen = CreateObject("Canvas 2D");
        SceneObject* parent = &screen;
        // Each name becomes a child of the one before, and the label sits on the last. The panel
        // is never handed this label, so it has to find it by itself, and this chain must exist
        // before the panel is made.
        for (const char* name : {"Main Panel", "UI Interface", "Edge Drift Panel", "Total Edge Drift Score Text"}) {
            parent = &parent->AddChild(name);
        }
        total = parent->Add<Label>();
        SceneObject& panel = Instantiate({"Edge Drift Panel", [](SceneObject& root) {
                                              auto& edge = root.Add<InGameUI_3D_Manager>();
                                              SceneObject& holder = root.AddChild("Score Rect");
                                              edge.scoreRect = holder.Add<RectTransform>();
                                              edge.edgeDriftScoreText = holder.AddChild("Live").Add<Label>();
                                              edge.animatedDriftScoreText = holder.AddChild("Result").Add<Label>();
                                              Animator& animator = root.Add<Animator>();
                                              animator.State("Idle");
                                              // The clips only last a second and call nothing at
                                              // their end, so the tests that use them must end the
                                              // result by hand.
                                              animator.Triggered("PositiveDrift", Clip().Lasting(1));
                                              animator.Triggered("NegativeDrift", Clip().Lasting(1));
                                              edge.driftAnimator = animator;
                                          }});
        edge = panel.Get<InGameUI_3D_Manager>();
        RunFrames(1);
    }

    Label& Live() { return *edge->edgeDriftScoreText; }
    Label& Result() { return *edge->animatedDriftScoreText; }
    // A frame has to pass first, so that the animator can act on a trigger set just before.
    bool Plays(std::string_view state) {
        RunFrames(1);
        return edge->driftAnimator->IsIn(state);
    }

    Ref<Label> total;
    Ref<InGameUI_3D_Manager> edge;
};

TEST_F(InGameUI3DTest, ABankedEdgeDriftAddsToTheTotalAndHoldsTheLiveTextUntilItsAnimationEnds) {
    EXPECT_EQ(Live().color.a, 0) << "the live points are hidden until the wall line shows";
    EXPECT_EQ(total->text, "0");
    edge->SetAciveScoreTextColor(0.5f);
    EXPECT_EQ(Live().color.a, 0.5f);
    edge->SetActiveTextScore(1234);
    EXPECT_THAT(Live().text, testing::EndsWith("<br>1,234"));

    edge->EdgeEndedSuccessfully(0);
    EXPECT_EQ(Live().color.a, 0);
    EXPECT_FALSE(edge->IsPositiveAnimOn()) << "nothing banked, nothing shown";
    EXPECT_FALSE(Plays("PositiveDrift"));

    // The same amount goes to the running total and to the animated result, both with a thousands
    // separator.
    edge->EdgeEndedSuccessfully(1234);
    EXPECT_EQ(edge->TotalEdgeScore(), 1234);
    EXPECT_EQ(total->text, "1,234");
    EXPECT_EQ(Result().text, "1,234");
    EXPECT_TRUE(Plays("PositiveDrift"));

    // While the result plays the live text neither changes nor moves, but it can still be cleared.
    const Vec3 resting = edge->scoreRect->transform.Position();
    edge->SetActiveTextScore(50);
    EXPECT_THAT(Live().text, testing::EndsWith("1,234"));
    edge->SetTextPos({10, 0, 10});
    EXPECT_EQ(edge->scoreRect->transform.Position(), resting);
    edge->SetActiveTextScore(0);
    EXPECT_EQ(Live().text, "");

    // Ends the result: the holder goes back to its resting place, and from here text and position
    // follow the calls again.
    edge->PositiveAnimOff();
    EXPECT_EQ(edge->scoreRect->transform.LocalPosition(), InGameUI_3D_Manager::kRestingPosition);
    edge->SetActiveTextScore(50);
    EXPECT_THAT(Live().text, testing::EndsWith("<br>50"));
    edge->SetTextPos({10, 0, 10});
    EXPECT_GT(edge->scoreRect->transform.Position().x, 0) << "it heads for the wall line";
}

TEST_F(InGameUI3DTest, ACrashLosesTheEdgePointsWithoutAddingThem) {
    edge->SetActiveTextScore(80);
    edge->Crash(0);
    EXPECT_EQ(Live().text, "");
    EXPECT_FALSE(edge->IsPositiveAnimOn());
    EXPECT_FALSE(Plays("NegativeDrift"));

    // The loss shares the flag of the gain: IsPositiveAnimOn turns true here too, although the
    // negative clip plays.
    edge->Crash(80);
    EXPECT_EQ(Result().text, "80");
    EXPECT_TRUE(edge->IsPositiveAnimOn());
    EXPECT_TRUE(Plays("NegativeDrift"));
    EXPECT_EQ(edge->TotalEdgeScore(), 0);
    EXPECT_EQ(total->text, "0");
}

}  // namespace
}  // namespace polvera
