/*
 * Checks how the menu's camera turns under a finger, when it draws and what its viewpoints frame.
 * GarageCameraTest works on a small rig built by hand, while GarageViewpoints uses the real menu's
 * rig. SetCameraTarget picks a viewpoint and decides whether touch may turn the view; the glide
 * there takes time, so tests run a few seconds before they compare poses. A short test between the
 * two covers billboards.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/car/camera/main_menu_camera.h"
#include "game/car/vehicle/test_car.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "support/flow_test.h"
#include "support/widget_test.h"

namespace polvera {
namespace {

using testing::FloatNear;

/// A rig at the home view with a second viewpoint for the garage, and a full-screen panel that turns it.
class GarageCameraTest : public WidgetTest {
protected:
    // Builds the rig and the touch panel, links each to the other, and ends with the camera at
    // rest at the garage's viewpoint.
    GarageCameraTest() {
        SceneObject& home = CreateObject("Home");
        home.transform.SetPose({0, 1, -6}, Euler(4, 0, 0));
        SceneObject& garage = CreateObject("Garage");
        garage.transform.SetPose({0, 1, -5}, Euler(8, 120, 0));

        SceneObject& rigObject = CreateObject("Camera Rig");
        // The rig and the panel stay inactive until their references to each other and the
        // viewpoints are set.
        rigObject.SetActive(false);
        // A viewpoint is applied in two parts: its rotation goes to the rig, its position to the
        // camera as a local position. The camera therefore swings around the rig's origin when the
        // rig turns.
        rigObject.transform.SetRotation(home.transform.Rotation());
        SceneObject& eye = rigObject.AddChild("Main Camera");
        eye.transform.SetLocalPosition(home.transform.LocalPosition());
        eye.tag = "MainCamera";
        eye.Add<Camera>();
        rig = rigObject.Add<MainMenuCamera>();
        rig->mainCamera = eye;
        // Only these two states have a viewpoint here; a later test relies on Settings having
        // none.
        rig->stateCameraDict = {{MainMenuStates::MainMenu, home}, {MainMenuStates::Car_Select, garage}};
        rig->modCameraTransformDict = {{Mods::Color, garage}};

        SceneObject& panel = AddPanel(root, "Rotate Camera Panel", {{0, 0}, {1000, 500}}, kClear);
        panel.SetActive(false);
        rotator = panel.Add<RotateCamera>();
        rotator->cameraEmptyGO = rigObject;
        rotator->mainMenuCamera = rig;
        rig->rotateCamera = rotator;
        rigObject.SetActive(true);
        panel.SetActive(true);
        RunFor(1);
        rig->SetCameraTarget(MainMenuStates::Car_Select);  // where the player may turn the view
        // Long enough for the glide to end, so that each test starts with a still camera that no
        // longer draws.
        RunFor(4);
    }

    // The rig switches its camera off while nothing moves, so the enabled flag tells whether
    // frames are drawn.
    bool IsDrawing() const { return rig->GetCamera().IsEnabled(); }
    // Given within a full turn, so a view 20 degrees upwards reads as 340 and not as -20.
    float Pitch() const { return rig->transform.EulerAngles().x; }

    Ref<MainMenuCamera> rig;
    Ref<RotateCamera> rotator;
};

TEST_F(GarageCameraTest, AFlingTurnsWithInertiaThatDecays) {
    Down({500, 250});
    Move({550, 250});
    EXPECT_EQ(rotator->xDelta, 70);  // 50 pixels make 100 degrees a frame, limited
    const float yaw = rig->transform.EulerAngles().y;
    Up({550, 250});
    float before = rotator->xDelta;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        // A frame lasts 0.02 s, and the turn loses the same share of itself in each. At a rate of
        // 3, for example, 70 would become 65.8 and then 61.85.
        EXPECT_THAT(rotator->xDelta, FloatNear(before * (1 - 0.02f * rotator->endRotationRate), 1e-3f));
        before = rotator->xDelta;
    }
    EXPECT_NE(rig->transform.EulerAngles().y, yaw);
    EXPECT_TRUE(IsDrawing());
    EXPECT_TRUE(rig->isCarRotatingManually);

    // By now the inertia has died away, which must clear both flags and let the camera stop
    // drawing.
    RunFor(12);
    EXPECT_FALSE(rotator->isRotating);
    EXPECT_FALSE(rig->isCarRotatingManually);
    EXPECT_FALSE(IsDrawing());
}

TEST_F(GarageCameraTest, PitchStaysWithinItsClamps) {
    for (const float way : {120.0f, -120.0f}) {
        Down({500, 250});
        // The drag goes in 20 moves of 6 pixels, so the limits are checked all along the way and
        // not only at its end.
        for (int step = 1; step <= 20; ++step) {
            Move({500, 250 + way * float(step) / 20});
            // Brings the angle to a signed one before it is compared: 350 becomes -10, which lies
            // between the clamps, while 350 itself would seem far above the upper one.
            const float pitch = Pitch() > 180 ? Pitch() - 360 : Pitch();
            EXPECT_GE(pitch, rotator->minClamp - 0.01f);
            EXPECT_LE(pitch, rotator->maxClamp + 0.01f);
        }
        Up({500, 250 + way});
        RunFor(3);
        // The drag is long enough to reach the limit, and the pitch must rest there: 340 is the
        // lower clamp of -20 within a full turn.
        EXPECT_THAT(Pitch(), FloatNear(way > 0 ? 340 : 10, 0.5f));  // a finger going up looks up
    }

    // Angles go in signed or within a full turn and come out within a full turn. For example 300
    // counts as -60, is held at -20 and returns as 340, while -10 is within the limits and returns
    // as 350.
    const std::tuple<float, float> angles[] = {{350, 350}, {300, 340}, {5, 5}, {30, 10}, {-10, 350}, {-40, 340}};
    for (const auto& [angle, clamped] : angles) {
        EXPECT_EQ(RotateCamera::ClampAngle(angle, -20, 10), clamped) << angle;
    }
}

TEST_F(GarageCameraTest, ScreensWithoutTurningIgnoreTheFinger) {
    // Touch does not turn the view for this kind, as the viewpoint tests below also expect.
    rig->SetCameraTarget(Mods::Caliper_Color);
    RunFor(3);
    const Quat still = rig->transform.Rotation();
    Down({500, 250});
    Move({600, 250});
    Up({600, 250});
    RunFor(1);
    EXPECT_FLOAT_EQ(Angle(rig->transform.Rotation(), still), 0);

    // Nor is that drag's turn left over for the next screen that allows turning.
    rig->SetCameraTarget(MainMenuStates::Car_Select);
    RunFor(4);
    // The view must end at the garage's own rotation; a turn kept from the ignored drag would show
    // as a difference.
    EXPECT_LT(Angle(rig->transform.Rotation(), Euler(8, 120, 0)), 0.05f);
    EXPECT_FALSE(rig->isCarRotatingManually);
}

TEST_F(GarageCameraTest, DrawsOnlyWhileSomethingMoves) {
    EXPECT_FALSE(IsDrawing());

    // A glide draws until it arrives.
    rig->SetCameraTarget(MainMenuStates::MainMenu);
    RunFrames(2);
    EXPECT_TRUE(IsDrawing());
    // The time covers the whole glide, so the camera has to be both off and at the home pose.
    RunFor(4);
    EXPECT_FALSE(IsDrawing());
    EXPECT_LT(Angle(rig->transform.Rotation(), Euler(4, 0, 0)), 0.05f);
    EXPECT_THAT(rig->mainCamera->transform.LocalPosition(), IsNear(Vec3(0, 1, -6), 0.01f));

    // A state without a viewpoint changes nothing.
    rig->SetCameraTarget(MainMenuStates::Settings);
    RunFrames(2);
    EXPECT_FALSE(IsDrawing());
    // With no viewpoint to go to, no glide may begin, or the camera would go on drawing.
    EXPECT_FALSE(rig->IsGliding());

    // A request draws a frame.
    EventManager::SettingsChanged();
    RunFrames(1);
    EXPECT_TRUE(IsDrawing());
    RunFrames(2);
    EXPECT_FALSE(IsDrawing());

    // A car on the stand, or a tune's new ride height, is drawn for 2 s.
    VehicleController& car = TestCar::Place({0, 0.2f, 0});
    for (const auto& raise : std::vector<std::function<void()>>{
             [&] { EventManager::CarLoaded(car); }, [] { EventManager::MainMenuCameraEnableRendering(); }}) {
        raise();
        // 1.9 s is just short of the two seconds and 2.2 s just past them. The second request is
        // made after the first has run out, so each is timed by itself.
        RunFor(1.9);
        EXPECT_TRUE(IsDrawing());
        RunFor(0.3);
        EXPECT_FALSE(IsDrawing());
    }

    // The modification preview draws for as long as it runs.
    rig->isModificationChanger = true;
    // Longer than the two seconds above, which shows that the flag itself keeps the camera
    // drawing.
    RunFor(3);
    EXPECT_TRUE(IsDrawing());
    rig->isModificationChanger = false;
    RunFrames(2);
    EXPECT_FALSE(IsDrawing());
}

using BillboardTest = EngineTest;

/// Billboards turn to the way that the camera looks, whatever its place.
TEST_F(BillboardTest, FacesTheWayTheCameraLooksEveryFrame) {
    SceneObject& camera = CreateObject("Camera");
    camera.tag = "MainCamera";
    camera.transform.SetPose({3, 2, -5}, Euler(20, 40, 0));
    SceneObject& decorations = CreateObject("Decorations");
    decorations.Add<CameraFacingBillboardManager>();
    Ref<CameraFacingBillboard> sign = decorations.AddChild("Sign").Add<CameraFacingBillboard>();
    // Off the camera's axis, so a sign that turned towards the camera's position would point
    // another way and fail.
    sign->transform.SetPosition({-2, 1, 4});
    RunFrames(1);
    EXPECT_THAT(sign->transform.Forward(), IsNear(camera.transform.Forward(), 1e-4f));
    // Only the rotation changes, and the sign has to follow within one frame.
    camera.transform.SetRotation(Euler(0, 200, 0));
    RunFrames(1);
    EXPECT_THAT(sign->transform.Forward(), IsNear(camera.transform.Forward(), 1e-4f));
    EXPECT_THAT(sign->transform.Up(), IsNear(camera.transform.Up(), 1e-4f));
}

/// The garage's own viewpoints, in the real menu.
class GarageViewpoints : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        rig = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>().mainMenuCamera;
    }

    /// Where the point is seen from the viewpoint, as shares of the screen, and how far ahead.
    Vec3 SeenFrom(const SceneObject& viewpoint, Vec3 point) {
        // Sets the pose at once, without a glide, and leaves the rig there; callers read the
        // camera's height afterwards and count on that.
        rig->transform.SetRotation(viewpoint.transform.Rotation());
        rig->mainCamera->transform.SetLocalPosition(viewpoint.transform.LocalPosition());
        const Vec3 eye = rig->mainCamera->transform.Position();
        EXPECT_LT(Length(Vec2(eye.x, eye.z)), 9.3f) << "behind the props at the walls, or through them";
        const Vec3 seen = rig->GetCamera().WorldToScreen(point);
        // Pixels are divided by the screen's size, so 0.5 is the middle on both axes; the third
        // value stays a distance.
        return {seen.x / Screen::Size().x, seen.y / Screen::Size().y, seen.z};
    }

    Ref<MainMenuCamera> rig;
};

TEST_F(GarageViewpoints, EachScreenAndKindFramesWhatItShows) {
    constexpr Vec3 kCar{0, 0.55f, 0}, kFrontRightWheel{0.78f, 0.34f, 1.3f}, kTail{0, 1.0f, -1.9f};
    // Walks the rig's own dictionary, so a viewpoint added to it is held to the same limits.
    for (const auto& [state, viewpoint] : rig->stateCameraDict) {
        const Vec3 seen = SeenFrom(*viewpoint, kCar);
        EXPECT_GT(seen.z, 4) << EnumName(state);
        EXPECT_TRUE(seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.2f && seen.y < 0.8f) << EnumName(state);
        EXPECT_GT(rig->mainCamera->transform.Position().y, 0.3f) << EnumName(state);
    }
    struct Kind {
        Mods mod;
        Vec3 part;
        float nearest, farthest;
    };
    const Kind kinds[] = {{Mods::Color, kCar, 4, 12},
                          {Mods::Rim, kFrontRightWheel, 1.5f, 4},
                          {Mods::Caliper_Color, kFrontRightWheel, 1, 2.5f},
                          {Mods::Spoiler, kTail, 2, 7},
                          {Mods::Suspension, kCar, 4, 12},
                          {Mods::Camber, kCar, 3, 8}};
    for (const Kind& kind : kinds) {
        const Vec3 seen = SeenFrom(*rig->modCameraTransformDict.at(kind.mod), kind.part);
        EXPECT_TRUE(seen.z > kind.nearest && seen.z < kind.farthest) << EnumName(kind.mod) << " " << seen.z;
        // The part has to lie near the middle of the picture, within 0.2 of the screen.
        EXPECT_THAT(Vec2(seen), IsNear(Vec2(0.5f), 0.2f)) << EnumName(kind.mod);
        EXPECT_GT(rig->mainCamera->transform.Position().y, 0.3f) << EnumName(kind.mod);
    }
    // On the tune page the car stands clear of the column of tunes at the right.
    for (const Vec3& corner : {Vec3(0.9f, 0.5f, 2.1f), Vec3(-0.9f, 0.5f, 2.1f), Vec3(0.9f, 0.5f, -2.1f)}) {
        EXPECT_LT(SeenFrom(*rig->modCameraTransformDict.at(Mods::Suspension), corner).x,
                  0.67f);  // the column begins at 0.68
    }
}

TEST_F(GarageViewpoints, TouchTurnsOnlyWhereTheScreenAllowsIt) {
    const std::pair<MainMenuStates, bool> states[] = {{MainMenuStates::Car_Select, true},
                                                      {MainMenuStates::SelectMods, false},
                                                      {MainMenuStates::Track_Select, false},
                                                      {MainMenuStates::Mods, true}};
    for (const auto& [state, allowed] : states) {
        rig->SetCameraTarget(state);
        // Whether touch is allowed is settled by the call itself, so no frame has to run first.
        EXPECT_EQ(rig->rotateCamera->isEnabled, allowed) << EnumName(state);
    }
    // Neon has to stay last: it is still the target after the loop, and the check at the end uses
    // it as the kind without a viewpoint.
    const std::pair<Mods, bool> kinds[] = {
        {Mods::Rim, true}, {Mods::Caliper_Color, false}, {Mods::Spoiler, false}, {Mods::Neon, true}};
    for (const auto& [mod, allowed] : kinds) {
        rig->SetCameraTarget(mod);
        EXPECT_EQ(rig->rotateCamera->isEnabled, allowed) << EnumName(mod);
    }
    // A kind without a viewpoint is seen from the paint's.
    RunFor(4);
    EXPECT_LT(Angle(rig->transform.Rotation(), rig->modCameraTransformDict.at(Mods::Color)->transform.Rotation()),
              0.1f);
}

}  // namespace
}  // namespace polvera
