/*
 * Feeds drift points, drift ends, speed and grace time to the race's on-screen panel and checks
 * the totals it keeps and the texts and slider it shows. The fixture builds a panel with its
 * widgets attached; points are passed by direct calls, while the end of a drift arrives through
 * the event manager. One test uses a second panel with no widgets, to show that scoring does not
 * depend on them.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/event_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

class InGameUITest : public EngineTest {
protected:
    InGameUITest() {
        SceneObject& panel = Instantiate({"Main Panel", [](SceneObject& root) {
                                              auto& ui = root.Add<InGameUIManager>();
                                              ui.totalDriftScoreText = root.AddChild("Total").Add<Label>();
                                              ui.instantDriftScoreText = root.AddChild("Instant").Add<Label>();
                                              ui.AnimatedDriftScoreText = root.AddChild("Bonus").Add<Label>();
                                              ui.X_MultiplierText = root.AddChild("Multiplier").Add<Label>();
                                              ui.kmText = root.AddChild("Speed").Add<Label>();
                                              ui.driftLoseTimeSlider = root.AddChild("Grace").Add<Slider>();
                                          }});
        ui = &panel.Get<InGameUIManager>();
    }

    InGameUIManager* ui = nullptr;
};

TEST_F(InGameUITest, AddsDriftPointsAndBonusesToTheRaceTotal) {
    // The first argument is the gain and the second the running sum. Ten gains of 1.25 make 12.5,
    // shown as 12; cutting each gain to a whole number first would give only 10.
    for (int frame = 0; frame < 10; ++frame) ui->OnDriftPointEarned(1.25f, 1.25f * float(frame + 1));
    EXPECT_EQ(ui->GetDriftState(), DriftState::Drifting);
    EXPECT_EQ(ui->TotalDriftScore(), 12);
    EXPECT_EQ(ui->instantDriftScoreText->text, "12");
    EventManager::DriftEnded(true, 30);
    EXPECT_EQ(ui->TotalDriftScore(), 42);
    EXPECT_EQ(ui->TotalScoreToShow(), 42);
    EXPECT_EQ(ui->AnimatedDriftScoreText->text, "30");
    // The bonus is paid once per run of points, so a repeated event cannot add it again.
    EventManager::DriftEnded(true, 30);
    EXPECT_EQ(ui->TotalDriftScore(), 42) << "a second end with no points between counts once";
    ui->CalculateTotalEdgeScore(100);
    EXPECT_EQ(ui->TotalScoreToShow(), 42) << "edge points show from the next drift point";
    // A gain of zero is enough to refresh the shown total, which then takes in the 100 edge
    // points: 42 + 100.
    ui->OnDriftPointEarned(0, 0);
    EXPECT_EQ(ui->TotalScoreToShow(), 142);
}

TEST_F(InGameUITest, ShowsTheMultiplierSpeedAndGraceRadial) {
    ui->Increase_X_MultiplierText(1.3f, false);
    EXPECT_EQ(ui->X_MultiplierText->text, "1.3");
    // The sign is dropped and m/s become km/h: 10.2 × 3.6 = 36.72, cut to 36.
    ui->SetKMText(-10.2f);
    EXPECT_EQ(ui->kmText->text, "36");
    struct Case {
        float value, before, after;
    };
    // Near either end the slider snaps: 0.97 moves it from 0.5 to 1, and 0.03 moves it to 0. If it
    // already stands closer to that end, it stays put. Values in between, such as 0.4, are taken
    // as they are.
    for (const Case& c : {Case{0.97f, 0.99f, 0.99f}, Case{0.97f, 0.5f, 1}, Case{0.03f, 0.01f, 0.01f},
                          Case{0.03f, 0.5f, 0}, Case{0.4f, 0.9f, 0.4f}}) {
        SCOPED_TRACE(c.value);
        // The result depends on where the slider stands, so its position is set before each call.
        ui->driftLoseTimeSlider->SetValue(c.before);
        ui->SetDriftLooseTimeRadial(c.value);
        EXPECT_FLOAT_EQ(ui->driftLoseTimeSlider->Value(), c.after);
    }
}

TEST_F(InGameUITest, ToleratesMissingWidgets) {
    InGameUIManager& bare = CreateObject("Bare").Add<InGameUIManager>();
    bare.OnDriftPointEarned(5, 5);
    bare.Increase_X_MultiplierText(1, true);
    bare.SetDriftLooseTimeRadial(0.5f);
    bare.SetKMText(20);
    // The points still count although there is no label to show them.
    EXPECT_EQ(bare.TotalDriftScore(), 5);
}

}  // namespace
}  // namespace polvera
