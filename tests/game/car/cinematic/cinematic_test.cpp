/*
 * Checks the camera flight along a path and the timing of the cinematic that opens a race.
 * CinematicTimeline plays short shots made by hand, so that single rules can be timed, while
 * CinematicRace plays the real scene up to the start of the race. Both step the game frame by
 * frame and note when fades, shot changes and events occur, with tolerances of a few frames. The
 * last tests also check that the race camera and the menu canvas are given back.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/car/cinematic/cinematic_controller.h"
#include "game/car/cinematic/parabola_controller.h"
#include "game/car/vehicle/test_car.h"
#include "support/flow_test.h"
#include "support/race_test.h"

namespace polvera {
namespace {

using testing::DoubleNear;
using testing::Optional;

using CameraFlight = EngineTest;

TEST_F(CameraFlight, PassesThroughEachMiddlePointAtASteadySpeedAndStopsAtTheEnd) {
    SceneObject& path = CreateObject("Path");
    // Five points make two arcs of three, which meet at the third point; the second and fourth are
    // the tops of the arcs.
    for (const Vec3& point : {Vec3(0, 1, 0), Vec3(5, 3, 10), Vec3(10, 1, 20), Vec3(15, 3, 30), Vec3(20, 1, 40)})
        path.AddChild("Point").transform.SetPosition(point);
    auto& flyer = CreateObject("Camera").Add<ParabolaController>();
    flyer.StartFollow(path.transform, 10);
    // The start position is taken at once, before any frame has run.
    EXPECT_THAT(flyer.transform.Position(), IsNear(Vec3(0, 1, 0), 1e-4f));

    std::vector<Vec3> seen;
    // The flyer disables itself at the end. The path is a little over 45 m, so at 10 m/s it needs
    // under five seconds, and the limit of eight only stops a flight that would never end.
    for (int frame = 0; frame < 400 && flyer.IsEnabled(); ++frame) {
        RunFrames(1);
        seen.push_back(flyer.transform.Position());
    }
    ASSERT_FALSE(flyer.IsEnabled());
    EXPECT_THAT(seen.back(), IsNear(Vec3(20, 1, 40), 1e-4f));
    for (const Vec3& middle : {Vec3(5, 3, 10), Vec3(15, 3, 30)}) {
        const float nearest =
            std::ranges::min(seen | std::views::transform([&](Vec3 p) { return Distance(p, middle); }));
        // Samples lie 0.2 m apart, so even a perfect path may miss the point by 0.1 m.
        EXPECT_LT(nearest, 0.15f) << "passes by " << middle.x;
    }
    // 10 m/s at 50 frames a second, save the last frame, which stops short at the end. Across the joint of two arcs
    // the step cuts the corner a little.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_NEAR(Distance(seen[i - 1], seen[i]), 0.2f, 0.006f) << i;
}

/// A hand-made cinematic in an empty race scene: its shots fly two points each, and nothing else of the scene is there.
class CinematicTimeline : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Race(Database::Instance->allTracks.at(0));
    }

    // Builds a cinematic with one shot for each entry, adds the player's car and returns the
    // running controller.
    CinematicController& Start(const std::vector<int>& shotSeconds, bool isMultiplayer) {
        // Set before the cinematic is created, so that it finds the right mode from its first
        // moment.
        Game().isMultiplayer = isMultiplayer;
        SceneObject& objects = Instantiate(
            {"Cinematic Objects", [&](SceneObject& root) {
                 auto& cinematic = root.Add<CinematicController>();
                 SceneObject& camera = root.AddChild("Cinematic Camera");
                 cinematic.m_camera = camera.Add<Camera>();
                 camera.Add<ParabolaController>();
                 for (std::size_t i = 0; i < shotSeconds.size(); ++i) {
                     SceneObject& path = root.AddChild("Shot");
                     path.AddChild("From").transform.SetPosition({-5, 2, -5});
                     path.AddChild("To").transform.SetPosition({5, 2, -5});
                     // Only the final entry is marked as last: {10, 3} gives a shot of ten seconds
                     // that leads on to another, and one of three that ends the cinematic.
                     cinematic.singleCinematicObjects.push_back(
                         {.movePoints = &path, .fadeinTime = shotSeconds[i], .isLast = i + 1 == shotSeconds.size()});
                 }
                 // All three lists hold the same shots, so a test need not care which side of a
                 // multiplayer race it plays.
                 cinematic.multiPlayerMasterCinematicObjects = cinematic.multiPlayerClientCinematicObjects =
                     cinematic.singleCinematicObjects;
             }});
        AddCar("Player");
        return objects.Get<CinematicController>();
    }

    /// Seconds of the first frame at which `condition` holds, counted from now.
    std::optional<double> When(const std::function<bool()>& condition, double limit) {
        // The frame is run before the condition is asked, so the earliest answer is one frame,
        // 0.02 s, and not zero. If the limit passes first, the result is empty.
        for (int frame = 0; frame < limit * kFramesPerSecond; ++frame) {
            RunFrames(1);
            if (condition()) return (frame + 1) / double(kFramesPerSecond);
        }
        return std::nullopt;
    }
};

TEST_F(CinematicTimeline, ALoneLastShotEndsAfterItsSecondsWithoutAFade) {
    CinematicController& cinematic = Start({3}, false);
    bool hasFaded = false, isFinished = false;
    EventManager::OnCinematicFinished.Add(this, [&] { isFinished = true; });
    // The end sequence starts with the shot's third second, and the finish comes two seconds later.
    const auto finished = When(
        [&] {
            // Gathered in every frame, as a fade could begin and end before the finish is
            // reported.
            hasFaded |= cinematic.IsFading();
            return isFinished;
        },
        10);
    EXPECT_THAT(finished, Optional(DoubleNear(5, 0.15)));
    EXPECT_FALSE(hasFaded);
}

TEST_F(CinematicTimeline, InTheTutorialThereIsNoneAndTheRaceCameraDrawsAsEver) {
    // Has to be set before Start, because the cinematic looks for it when it comes up.
    Game().isTutorialOn = true;
    SceneObject& main = CreateObject("Main Camera");
    main.tag = "MainCamera";
    const Camera& camera = main.Add<Camera>();
    const Ref<CinematicController> cinematic = Start({3}, false);
    RunFor(5);
    // The reference turns false once its component is destroyed, so this checks that the cinematic
    // has removed itself.
    EXPECT_FALSE(cinematic);
    EXPECT_EQ(camera.cullingMask, LayerMask::All());
}

TEST_F(CinematicTimeline, OnlineTheFirstShotWaitsForTheRivalAndGivesItsCarAFewSeconds) {
    // The rival arrives after these seconds of the first shot, or never; the fade to the next shot starts then.
    struct Case {
        std::optional<double> rivalAt;
        double fade;
        int shotAfterFade;
    };
    // With the rival at 1 s the fade comes at 4 s, and with the rival at 5 s it comes at 9 s.
    // Without a rival the shot runs its full ten seconds, and the fade then leads to no other
    // shot, so the index stays 0.
    for (const Case& each : {Case{1, 4, 1}, Case{5, 9, 1}, Case{std::nullopt, 10, 0}}) {
        SCOPED_TRACE(each.rivalAt.value_or(-1));
        // Each case needs a new race scene; the cinematic of the case before would otherwise still
        // be running.
        SetUp();
        CinematicController& cinematic = Start({10, 3}, true);
        RunFrames(1);  // the car arrives
        const auto isFading = [&] { return cinematic.IsFading(); };
        double elapsed = 0;
        if (each.rivalAt) {
            RunFor(*each.rivalAt);
            elapsed = *each.rivalAt;
            cinematic.RivalLoaded();
        }
        const auto fade = When(isFading, 12);
        ASSERT_TRUE(fade);
        // When() counts from its own call, so the time already waited for the rival is added: 5 s
        // and then 4 s make 9 s.
        EXPECT_NEAR(elapsed + *fade, each.fade, 0.15);
        // The shot changes about a second after its fade begins, so the index is read just after
        // that.
        RunFor(1.1);
        EXPECT_EQ(cinematic.ActiveObjectIndex(), each.shotAfterFade);
        cinematic.SkipCinematic();
        EXPECT_FALSE(cinematic.IsSkipped()) << "online there is no skipping";
    }
}

/// The real race scene of the first circuit.
using CinematicRace = RaceTest;

TEST_F(CinematicRace, FliesItsShotsUnderTheLetterboxThenHandsOverToTheRaceCameraAndTheClock) {
    StartRace();
    // Held as references, which turn false on destruction, because the end of the test checks that
    // both are gone.
    const Ref<CinematicController> cinematic = GetObject("Cinematic Objects").Get<CinematicController>();
    const Ref<SceneObject> cinematicCamera = &GetObject("Cinematic Objects/Cinematic Camera");
    Camera& main = *Camera::Main();
    EXPECT_EQ(main.cullingMask, LayerMask{}) << "only the cinematic camera draws";
    EXPECT_EQ(GetWithTag("MenuCanvas2D").Get<Canvas>().mode, CanvasMode::Camera);

    // With shots of 3, 3 and 4 seconds: fades begin at 3 and 7 s, the clock's countdown at 13 s, "GO" 2.4 s later.
    std::vector<double> fades, shots;
    std::optional<double> finished, started;
    EventManager::OnCinematicFinished.Add(this, [&] { finished = Time::PreciseNow(); });
    EventManager::OnRaceStarted.Add(this, [&] { started = Time::PreciseNow(); });
    const double start = Time::PreciseNow();
    bool wasFading = false;
    int shot = 0;
    // How the times add up: the first shot fades at 3 s and changes at 4 s, the second fades at 4
    // + 3 = 7 s and changes at 8 s. The last begins its end sequence at 8 + 4 = 12 s, and the
    // finish follows two seconds later, at 14 s.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Only the frame in which a fade begins is noted, so the old value has to be compared
            // before it is replaced.
            if (cinematic->IsFading() && !wasFading) fades.push_back(Time::PreciseNow() - start);
            wasFading = cinematic->IsFading();
            if (cinematic->ActiveObjectIndex() != shot) shots.push_back(Time::PreciseNow() - start);
            shot = cinematic->ActiveObjectIndex();
            return started.has_value();
        },
        25));
    EXPECT_THAT(fades, testing::ElementsAre(DoubleNear(3, 0.15), DoubleNear(7, 0.2)));
    EXPECT_THAT(shots, testing::ElementsAre(DoubleNear(4, 0.15), DoubleNear(8, 0.2)));
    ASSERT_TRUE(finished);
    EXPECT_NEAR(*finished - start, 14, 0.3);
    EXPECT_NEAR(*started - start, 15.4, 0.3);

    EXPECT_EQ(main.cullingMask, LayerMask::All());
    EXPECT_EQ(GetWithTag("MenuCanvas2D").Get<Canvas>().mode, CanvasMode::Overlay);
    SceneObject& letterbox = GetObject("CinematicCanvas(Clone)");
    EXPECT_FALSE(letterbox.Child("CinemasCope").IsActiveSelf()) << "kept for the end of the race, hidden";
    EXPECT_FALSE(letterbox.Child("Fade Panel").IsActiveSelf());
    // Time for the camera's glide back to the rig and for the cinematic's objects to be destroyed.
    RunFor(3);
    EXPECT_FALSE(cinematic);
    EXPECT_FALSE(cinematicCamera) << "destroyed, not only switched off";
    EXPECT_THAT(main.transform.LocalPosition(), IsNear(Vec3(0), 1e-4f)) << "the glide ends on the rig";
}

TEST_F(CinematicRace, SkippingPutsTheRollingCarBackOnTheGridAndStartsTheRaceSooner) {
    StartRace();
    SceneObject& fadePanel = GetObject("Cinematic Objects/CinematicCanvas/Fade Panel");
    const Vec3 spawn = GetObject("Car Creator").transform.Position();
    EXPECT_FALSE(fadePanel.Get<Button>().IsEnabled()) << "not before the loading panel has gone";
    RunFor(2);
    // Unless the car has moved, finding it on the grid after the skip would prove nothing.
    ASSERT_GT(Distance(car->transform.Position(), spawn), 1) << "the car rolls towards the line";

    // Invokes the button's handlers directly, so no touch has to find the panel.
    fadePanel.Get<Button>().onClick.Invoke();
    RunFor(1.05);
    EXPECT_LT(Distance(car->transform.Position(), spawn), 0.3);
    // Counted from 1.05 s after the skip: 0.95 s more make two seconds, and the countdown takes
    // another 2.4 s. The race thus starts about 4.4 s after the press.
    EXPECT_THAT(SecondsUntil(EventManager::OnRaceStarted, 5), Optional(DoubleNear(0.95 + 2.4, 0.2)));
    EXPECT_EQ(Camera::Main()->cullingMask, LayerMask::All());
}

}  // namespace
}  // namespace polvera
