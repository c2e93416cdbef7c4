#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "platform/stores.h"
#include "support/temp_dir.h"

namespace polvera {

/// A test of the real game on a fresh install, at 45 frames a second. It starts switched off, so that the stores can be
/// prepared. An error in the log fails it, unless TakeErrors has claimed it.
class GameTest : public testing::Test {
protected:
    ~GameTest() override {
        application.reset();
        EXPECT_THAT(errors, testing::IsEmpty()) << "errors in the engine's log";
    }

    /// Closes the game if it is running, and starts it on the same data. No frame has run yet.
    void Launch() {
        if (application) application->Quit();
        application.emplace(ApplicationOptions{.platform = {.dataDir = dataDir.Path(),
                                                            .configFile = configFile,
                                                            .virtualClock = DateTime::Parse(clock),
                                                            .opensLinks = false}});
        if (!asksForLanguage && !DeviceStore().Has("isLanguageSet")) DeviceStore().SetInt("isLanguageSet", 1);
        if (!teachesTutorial && !DeviceStore().Has("TutorialFinished")) DeviceStore().SetInt("TutorialFinished", 1);
    }
    /// Launches, and runs until the managers and the progress exist.
    void Boot() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return bool(GameProgress::Instance); }));
    }
    /// Launches, and runs until the player sees the menu.
    void BootToMenu() {
        Launch();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
    }
    /// Until it is the active scene and the loading panel has gone.
    bool RunUntilScene(std::string_view name) {
        return RunUntil([=] { return Scenes::ActiveName() == name && !GameManager::Instance->IsLoadingPanelShown(); });
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / kFramesPerSecond);
    }
    void RunFor(double seconds) { RunFrames(int(std::lround(seconds * kFramesPerSecond))); }
    /// False when the limit comes first.
    bool RunUntil(const std::function<bool()>& isDone, double limitSeconds = 10) {
        for (int frame = 0; frame < limitSeconds * kFramesPerSecond && !isDone(); ++frame) RunFrames(1);
        return isDone();
    }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    static constexpr int kFramesPerSecond = 45;

    /// False: the language counts as chosen, so that a fresh install goes straight to the menu.
    bool asksForLanguage = false;
    /// False: the tutorial counts as ended, so that a fresh install is a free player.
    bool teachesTutorial = false;
    /// The settings file of the next launch; empty for none.
    std::filesystem::path configFile;
    /// The time of the next launch.
    std::string clock = "2027-01-15T12:00:00";
    TempDir dataDir;
    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
    LogCapture capture{[this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) (level == LogLevel::Error ? errors : warnings).emplace_back(message);
    }};

protected:
    std::optional<Application> application;
};

}  // namespace polvera
