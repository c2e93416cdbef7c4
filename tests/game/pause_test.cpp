/*
 * Checks how pausing acts on the time scale, on the GamePaused flag and on the sound, for pauses
 * asked for by the player and for those the application makes in the background.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using Pausing = FlowTest;

TEST_F(Pausing, TimeCreepsOrInTheTutorialStopsAndThenReturnsToThePlayingScale) {
    Game().SetPlayingTimeScale(0.3f);
    EXPECT_EQ(Time::Scale(), 0.3f);
    // The playing scale is 0.3 rather than 1, so a resume that simply went back to 1 would be
    // noticed.
    for (const auto& [isTutorial, pausedScale] : {std::pair{false, 0.0001f}, {true, 0.0f}}) {
        Game().isTutorialOn = isTutorial;
        Game().GamePausedIntentionally(true);
        EXPECT_TRUE(Game().GamePaused());
        EXPECT_EQ(Time::Scale(), pausedScale);
        Game().GamePausedIntentionally(false);
        EXPECT_EQ(Time::Scale(), 0.3f);
    }
}

TEST_F(Pausing, OnlyTheBackgroundPausesAnOnlineRaceAndItMutesToo) {
    Game().isMultiplayer = true;
    Game().GamePausedIntentionally(true);
    // The intentional pause leaves an online race at full speed.
    EXPECT_EQ(Time::Scale(), 1);
    for (const bool isAway : {true, false}) {
        application->SetPaused(isAway);
        EXPECT_EQ(Game().GamePaused(), isAway);
        EXPECT_EQ(AudioListener::Volume(), isAway ? 0 : 1);
    }
}

TEST_F(Pausing, ThePlayersPauseOutlastsTheBackgroundButNotTheScene) {
    Game().GamePausedIntentionally(true);
    // Going away and coming back must not lift the player's own pause.
    application->SetPaused(true);
    application->SetPaused(false);
    EXPECT_TRUE(Game().GamePaused());

    Game().LoadMainMenu();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    // The menu starts at scale 1, and a background pause works there afresh.
    EXPECT_EQ(Time::Scale(), 1);
    application->SetPaused(true);
    EXPECT_TRUE(Game().GamePaused());
}

}  // namespace
}  // namespace polvera
