/*
 * Feeds hand-written positions, outcomes and race records to the displays of an online race and
 * reads back the texts, colours and active objects they set. Each test builds its own widgets in
 * code and wires the label fields by hand. For the result panels the order is fixed: Outcome()
 * builds the panels and the race manager that feeds them, the test then writes both player records
 * through race, and Init() fills the panels from those records.
 */
#include "game/online/realtime/multiplayer_displays.h"

#include "game/foundation/data/database.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/online/pilot_manager.h"
#include "support/game_test.h"

namespace polvera {
namespace {

/// The displays of an online race, built as a race scene has them, in the menu.
class MultiplayerDisplaysTest : public GameTest {
protected:
    void SetUp() override {
        BootToMenu();
        GameManager::Instance->isMultiplayer = true;
    }
    // The manager is reached through a global instance, so the flag is put back for whatever test
    // runs next.
    void TearDown() override { GameManager::Instance->isMultiplayer = false; }

    static Label& AddText(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Label>();
    }

    /// The result panels, fed by a race manager whose records the test writes.
    MultiplayerGameOverOutcomeUI& Outcome() {
        // The track is chosen before the manager is added, and the holder stays inactive until
        // both panels are wired, so activation meets complete fields. A test that needs another
        // race type selects its track after this call and before Init().
        GameManager::Instance->selectedTrack_SO = &Database::Instance->multiplayerTracks.at(0);
        SceneObject& holder = CreateObject("Online Race");
        holder.SetActive(false);
        race = holder.Add<RealtimeInRaceManager>();
        auto& outcome = holder.Add<MultiplayerGameOverOutcomeUI>();
        for (auto* fields : {&outcome.localPlayerUI, &outcome.rivalUI}) {
            // The child's name follows from which of the two addresses the loop is on. The name
            // "Local" matters, because the total is added to that child after the loop; the
            // rival's panel gets no total.
            SceneObject& panel = holder.AddChild(fields == &outcome.localPlayerUI ? "Local" : "Rival");
            fields->playerName_Text = AddText(panel, "Name");
            fields->score_Text = AddText(panel, "Score");
            fields->finishTime_Text = AddText(panel, "Time");
            fields->increasedWR = AddText(panel, "Change");
            fields->increasedWR_anim = panel.AddChild("Up");
            fields->decreasedWR_anim = panel.AddChild("Down");
            fields->winnerImage = panel.AddChild("Winner");
        }
        outcome.localPlayerUI.totalWR = AddText(holder.Child("Local"), "Total");
        holder.SetActive(true);
        return outcome;
    }

    // Set by Outcome() and replaced by each further call, so it can be used only after the first
    // one.
    Ref<RealtimeInRaceManager> race;
};

TEST_F(MultiplayerDisplaysTest, APositionAnimatesOnlyWhenItChanges) {
    SceneObject& holder = CreateObject("Position");
    holder.SetActive(false);
    auto& label = holder.Add<PositionPanel_Multiplayer>();
    label.playerPosText = AddText(holder, "Text");
    label.playerPosTextAnim = AddText(holder, "Animated Text");
    auto& animator = holder.Add<Animator>();
    animator.Triggered("Positive", {});
    animator.Triggered("Negative", {});
    label.animator = animator;
    holder.SetActive(true);

    label.SetPosition(1);
    RunFrames(1);
    EXPECT_EQ(label.playerPosText->text, Localized("1st"));
    EXPECT_EQ(label.playerPosTextAnim->text, Localized("1st"));
    EXPECT_TRUE(animator.IsIn("Positive"));
    // Leaves the Positive state by hand, since a second, unwanted trigger could not otherwise be
    // told from the first.
    animator.Play("Idle");
    label.SetPosition(1);
    RunFrames(1);
    EXPECT_TRUE(animator.IsIn("Idle")) << "the same place twice animates once";
    // Going from first to second is a change for the worse, hence the other animation.
    label.SetPosition(2);
    RunFrames(1);
    EXPECT_EQ(label.playerPosText->text, Localized("2nd"));
    EXPECT_TRUE(animator.IsIn("Negative"));
}

TEST_F(MultiplayerDisplaysTest, TheBannerSaysWinLoseOrDraw) {
    SceneObject& holder = CreateObject("Banner");
    auto& banner = holder.Add<MultiplayerWinnerPanel>();
    banner.messageText = AddText(holder, "Text");
    for (const auto& [outcome, key] :
         {std::pair{WinLoseEnum::WINNER, "YOU_WIN"}, {WinLoseEnum::LOSER, "YOU_LOSE"}, {WinLoseEnum::TIE, "DRAW"}}) {
        banner.Init(outcome);
        EXPECT_EQ(banner.messageText->text, Localized(key));
    }
    // The last pass of the loop left DRAW in the label, so finding it still there shows that NA
    // writes no text. TIE therefore has to stay the last case.
    banner.Init(WinLoseEnum::NA);
    EXPECT_EQ(banner.messageText->text, Localized("DRAW")) << "an undecided race sets nothing";
}

TEST_F(MultiplayerDisplaysTest, TheResultPanelsShowTheScoresAndTheRatingChange) {
    // With a rating of 1, a loss of 2 would give -1, which the total shows as 0. The change label
    // still shows the full 2, although WeeklyRatingChange(false, 1) is -1.
    PilotManager::Instance->WeeklyRating = 1;
    MultiplayerGameOverOutcomeUI& outcome = Outcome();
    auto& local = race->LocalPlayer();
    auto& rival = race->Rival();
    // 83.25 s is one minute, 23 seconds and 25 hundredths, expected below as 01:23:25.
    local.FinalTotalScore = 12500, local.FinishTime = 83.25f, local.Winlose = WinLoseEnum::LOSER;
    rival.FinalTotalScore = -1, rival.Winlose = WinLoseEnum::WINNER;  // left during the race
    rival.PlayerName_Short = "<i>Ghost</i>";
    outcome.Init(true);

    const auto& mine = outcome.localPlayerUI;
    EXPECT_EQ(mine.playerName_Text->text, Localized("YOU"));
    EXPECT_EQ(mine.score_Text->text, "12,500");
    EXPECT_EQ(mine.finishTime_Text->text, "01:23:25");
    EXPECT_EQ(mine.increasedWR->text, "2") << "the size of the loss";
    EXPECT_EQ(mine.totalWR->text, "0") << "a rating never goes below 0";
    EXPECT_FALSE(mine.increasedWR_anim->IsActiveSelf());
    EXPECT_TRUE(mine.decreasedWR_anim->IsActiveSelf());
    EXPECT_FALSE(mine.winnerImage->IsActiveSelf());

    const auto& theirs = outcome.rivalUI;
    // The score of -1 that marks a rival who left is shown as 0.
    EXPECT_EQ(theirs.score_Text->text, "0");
    EXPECT_EQ(theirs.playerName_Text->text, Label::Literal("<i>Ghost</i>"));
    EXPECT_EQ(theirs.increasedWR->text, "5");
    EXPECT_TRUE(theirs.winnerImage->IsActiveSelf());
    EXPECT_EQ(theirs.score_Text->color, Color::Parse(MultiplayerGameOverOutcomeUI::winnerColor));
}

TEST_F(MultiplayerDisplaysTest, ADrawShowsTheLossOnBothPanelsAndARaceShowsNoTimeForTheSecond) {
    PilotManager::Instance->WeeklyRating = 10;
    for (RaceType raceType : {RaceType::CLASSIC, RaceType::RACE}) {
        MultiplayerGameOverOutcomeUI& outcome = Outcome();
        for (Track_SO& track : Database::Instance->multiplayerTracks) {
            // The last track of the wanted type replaces the one Outcome() picked.
            if (track.track.raceType == raceType) GameManager::Instance->selectedTrack_SO = &track;
        }
        race->LocalPlayer().Winlose = race->Rival().Winlose = WinLoseEnum::TIE;
        race->LocalPlayer().RaceFinishPosition = 2;
        race->LocalPlayer().FinishTime = 61;
        outcome.Init(true);
        // A draw costs the same 2 points as a loss: 10 - 2 = 8.
        EXPECT_EQ(outcome.localPlayerUI.totalWR->text, "8");
        EXPECT_TRUE(outcome.localPlayerUI.decreasedWR_anim->IsActiveSelf());
        EXPECT_TRUE(outcome.rivalUI.decreasedWR_anim->IsActiveSelf());
        // 61 s reads 01:01:00, but in RACE a finish position of 2 gives a dash instead.
        EXPECT_EQ(outcome.localPlayerUI.finishTime_Text->text, raceType == RaceType::RACE ? "-" : "01:01:00");
        race->object.Destroy();
        RunFrames(0);
    }
}

}  // namespace
}  // namespace polvera
