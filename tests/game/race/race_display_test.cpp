/*
 * Runs the real race display, with its real animations, and looks at what a player would see some
 * time after each event. The set-up registers a scene under the first track's name and loads it
 * through the game, so the display is built as part of an arrival. The tests then send drift
 * events, clock triggers or edge results, let time pass and read the opacity, colour or position
 * that the animations leave behind.
 */
#include "scenes/race/race_display.h"

#include "engine/ui/canvas.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/race/on_car_canvas.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The race's display as the race scene builds it, animations and all.
class RaceDisplayLooks : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Track_SO& track = Database::Instance->allTracks[0];
        Scenes::Register(track.SceneName(), {.build = [this](SceneBuilder& scene) {
                             // Runs when the scene is loaded, not here. The clock's parts are kept
                             // from inside the builder, which is why the member is an optional
                             // that is empty until then.
                             SceneObject& canvas = kit::AddScreen(scene, "Canvas 2D");
                             clock.emplace(AddRaceDisplay(canvas).clock);
                             AddOnCarCanvas(scene, {0, 0, 0}, {});
                         }});
        // The track is chosen before the load, and its scene is registered before both, so that
        // the load can arrive in the scene above.
        Game().selectedTrack_SO = &track;
        Game().LoadLevel(0);
        AwaitArrival();
        RunFrames(1);
        display = GetObject("Canvas 2D/Main Panel").Get<InGameUIManager>();
    }

    // An object without a group counts as fully visible. Only its own group is read, not those of
    // its parents.
    static float Alpha(std::string_view path) {
        const auto* group = GetObject(path).Find<CanvasGroup>();
        return group ? group->alpha : 1;
    }
    static constexpr char kDrift[] = "Canvas 2D/Main Panel/UI Interface/Drift Panel/";

    std::optional<RaceClockPanel> clock;
    Ref<InGameUIManager> display;
};

TEST_F(RaceDisplayLooks, ADriftComesInAndItsEndSendsTheBonusUp) {
    const std::string instant = std::string(kDrift) + "Instant Panel";
    const std::string multiplier = std::string(kDrift) + "Multiplier Panel";
    const std::string bonus = std::string(kDrift) + "Animated Drift Score Text";
    EXPECT_EQ(Alpha(instant), 0);
    EXPECT_EQ(Alpha(multiplier), 0);

    display->OnDriftPointEarned(10, 10);
    display->Increase_X_MultiplierText(1, true);
    RunFor(0.5);
    EXPECT_EQ(Alpha(instant), 1);
    EXPECT_EQ(Alpha(multiplier), 1);
    display->Increase_X_MultiplierText(1.1f, false);
    RunFor(0.5);

    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        // The two ends differ in colour alone. After 0.4 s the bonus is fully visible, and 1.5 s
        // later it has gone.
        EventManager::DriftEnded(success, success ? 40 : 0);
        RunFor(0.4);
        EXPECT_EQ(Alpha(instant), 0);
        EXPECT_EQ(Alpha(bonus), 1);
        EXPECT_EQ(GetObject(bonus).Get<Label>().color, success ? kit::Colors().gold : kit::Colors().warning);
        RunFor(1.5);
        EXPECT_EQ(Alpha(bonus), 0);
        // Puts points on display again, so that the failed end also has a drift to close.
        display->OnDriftPointEarned(10, 10);
    }
}

TEST_F(RaceDisplayLooks, TheClockTakesItsLowTimeLookAndGivesItBack) {
    Animator& animator = clock->panel.Get<Animator>();
    clock->panel.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Alpha(clock->leftTimerSecText.object.Path()), 0);
    // The low-time look takes two triggers, one for the normal clock and one for its replacement.
    // The second pass sends the opposite pair and expects the start state back.
    for (const auto& [first, second, low] :
         {std::tuple{"sliderFadeOut", "leftFadeIn", true}, {"sliderFadeIn", "leftFadeOut", false}}) {
        SCOPED_TRACE(first);
        animator.SetTrigger(first);
        animator.SetTrigger(second);
        RunFor(0.5);
        EXPECT_EQ(Alpha(clock->leftTimerSecText.object.Path()), low ? 1 : 0);
        EXPECT_EQ(Alpha(clock->timerSecText.object.Path()), low ? 0 : 1);
    }
    animator.SetTrigger("timerAdd");
    RunFor(0.3);
    EXPECT_EQ(Alpha(clock->addTimeText.object.Path()), 1);
}

TEST_F(RaceDisplayLooks, TheEdgeResultsAnimationLetsTheLivePointsFollowTheWallAgain) {
    auto* edge = GetWithTag("Canvas3DMainPanel").FindInChildren<InGameUI_3D_Manager>(Inactive::Include);
    ASSERT_TRUE(edge);
    EXPECT_EQ(&edge->TotalEdgeDriftScoreText()->object,
              &GetObject("Canvas 2D/Main Panel/UI Interface/Edge Drift Panel/Total Edge Drift Score Text"));
    for (const bool banked : {true, false}) {
        SCOPED_TRACE(banked);
        // Moved away on purpose, so that the resting position at the end proves a reset. No call
        // ends the result here: the animation has to do it, between 0.5 s and 2 s.
        edge->scoreRect->transform.SetPosition({5, 5, 5});
        banked ? edge->EdgeEndedSuccessfully(120) : edge->Crash(120);
        RunFor(0.5);
        EXPECT_TRUE(edge->IsPositiveAnimOn());
        RunFor(1.5);
        EXPECT_FALSE(edge->IsPositiveAnimOn());
        EXPECT_EQ(edge->scoreRect->transform.LocalPosition(), InGameUI_3D_Manager::kRestingPosition);
    }
    // Still 120 and not 240: the crash in the second pass added nothing.
    EXPECT_EQ(edge->TotalEdgeScore(), 120);
}

}  // namespace
}  // namespace polvera
