/*
 * Checks how the graphics quality is chosen at the start, by a segment's record and by the player,
 * and how frame rates are recorded meanwhile. A segment arrives either from the settings file
 * during the boot or straight through HandleConfigurationSettings, and is then stored as the
 * active settings and the saved tier. The player's route is the settings panel, which can replace
 * the segment's tier while the recommended label stays on it. Tests tell the records apart by
 * their smoke rate: 41 for the built-in one, 78 for tier 3 and 0 for tier 0.
 */
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/car/rendering/quality_segment_manager.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "platform/stores.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::Field;

class QualitySegment : public FlowTest {
protected:
    static QualitySegmentManager& Segments() { return *QualitySegmentManager::Instance; }
    static const GameQualitySettings& Active() { return GameSettingsManager::Instance->activeGameQualitySettings; }
    // One flag for each performance toggle, in tier order, so a label on tier 2 reads as false,
    // false, true, false.
    static std::vector<bool> Labels() {
        std::vector<bool> shown;
        for (const auto& button : GameManager::Instance->gameSettings->performanceToggles)
            shown.push_back(button->recommendedText_TR->IsActiveSelf());
        return shown;
    }
    /// The settings panel's save of a tier.
    static void SaveTier(int tier) {
        GameSettings& panel = *GameManager::Instance->gameSettings;
        // The tier has to be changed on the panel first, because Save stores what the panel holds
        // at that moment.
        panel.ChangeQuality(tier);
        panel.Save();
    }
};

// A fresh install runs with the built-in record, and so does a player who keeps or picks its tier.
TEST_F(QualitySegment, StartUpAppliesTheBuiltInRecordUnlessThePlayerChoseAnotherTier) {
    struct Case {
        std::optional<int> storedTier;
        bool hasPlayerChosen;
        int tier, smoke, textureLimit;
    };
    // The last case is the telling one: tier 3 is stored but the player did not choose it, so the
    // start goes back to tier 1 with a smoke rate of 41. With the choice flag set, the same stored
    // tier keeps its rate of 78. In the trace, -1 marks a case with nothing stored.
    for (const auto& [storedTier, hasPlayerChosen, tier, smoke, textureLimit] :
         {Case{std::nullopt, false, 1, 41, 1}, {3, true, 3, 78, 0}, {1, true, 1, 41, 1}, {3, false, 1, 41, 1}}) {
        SCOPED_TRACE(testing::Message() << storedTier.value_or(-1) << " " << hasPlayerChosen);
        Launch();
        // Both values are written after the launch and before the menu is reached, so that the
        // start-up finds them.
        if (storedTier) SaveManager::SaveQualitySetting(*storedTier);
        DeviceStore().SetInt("UserChangedQualitySettings", hasPlayerChosen);
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        EXPECT_EQ(SaveManager::GetQualitySettingSetting(), tier);
        EXPECT_EQ(Active().smokeEmissionRate, smoke);
        EXPECT_EQ(Active().masterTextureLimit, textureLimit);
        EXPECT_FALSE(Segments().isQualitySegmentInitated);
    }
}

TEST_F(QualitySegment, TheSegmentThatTheSettingsFileNamesArrivesAfterTheStart) {
    configFile = dataDir / "settings.json";
    // The record is JSON inside a JSON string, hence the escaped quotes: the outer object is read
    // first, then the text of "settings" as a document of its own. The file must exist before the
    // boot.
    std::ofstream(configFile)
        << R"({"qualitySegment": {"settings": "{\"qualityTierIndex\": 2, \"smokeEmissionRate\": 50}",
                                                         "segmentName": "Mid"}})";
    BootToMenu();
    EXPECT_TRUE(Segments().isQualitySegmentInitated);
    EXPECT_FALSE(Segments().isUserInBaselineGroup);
    EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 2);
    EXPECT_EQ(Active().smokeEmissionRate, 50);
    EXPECT_THAT(Labels(), ElementsAre(false, false, false, false)) << "they show from the next decision";
    SaveTier(0);
    // The player now runs tier 0, yet the label stands at tier 2: it marks what the segment
    // recommends, not what is selected.
    EXPECT_THAT(Labels(), ElementsAre(false, false, true, false));
    EXPECT_EQ(Active().smokeEmissionRate, 0);
}

TEST_F(QualitySegment, SavingTierOneBringsBackTheBuiltInRecord) {
    SaveTier(3);
    EXPECT_EQ(Active().smokeEmissionRate, 78);
    SaveTier(1);
    EXPECT_EQ(Active().smokeEmissionRate, 41);
    EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 1);
}

TEST_F(QualitySegment, ASegmentsMissingMembersKeepTheirDefaults) {
    Segments().HandleConfigurationSettings(R"({"qualityTierIndex": 3, "antiAliasing": 4, "lodBias": 2})", false, "Top");
    EXPECT_TRUE(Segments().isQualitySegmentInitated);
    EXPECT_EQ(Segments().SegmentTierFromService, 3);
    EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 3);
    EXPECT_EQ(Active().antiAliasing, 4);
    EXPECT_EQ(Active().lodBias, 2.0f);
    // The record names tier 3, whose own smoke rate is 78, but the rate stays at 41. Members left
    // out are filled from the defaults, not from the record of the named tier.
    EXPECT_EQ(Active().smokeEmissionRate, 41);
    EXPECT_TRUE(Active().skidmarksOn);
    EXPECT_EQ(Segments().segmentSettings.isTestGroup, "defaultLocal");
}

TEST_F(QualitySegment, TheBaselineGroupGetsNothingAndSeesNoLabel) {
    // The second argument marks the baseline group. The record itself is valid, so it is the group
    // alone that keeps tier 3 and the smoke rate of 5 from being applied.
    Segments().HandleConfigurationSettings(R"({"qualityTierIndex": 3, "smokeEmissionRate": 5})", true, "Baseline");
    EXPECT_TRUE(Segments().isUserInBaselineGroup);
    EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 1);
    EXPECT_EQ(Active().smokeEmissionRate, 41);
    SaveTier(3);
    SaveTier(0);
    // Another decision after the player's own choice must neither bring a label nor undo the saved
    // tier 0.
    Segments().DealWithQualitySegmentSettings();
    EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 0);
    EXPECT_EQ(Active().smokeEmissionRate, 0);
    EXPECT_THAT(Labels(), ElementsAre(false, false, false, false));
}

TEST_F(QualitySegment, ARecordThatDoesNotParseChangesNothing) {
    // A valid segment comes first, so there is a tier, a group and a label that the broken records
    // could disturb.
    Segments().HandleConfigurationSettings(R"({"qualityTierIndex": 2})", false, "Mid");
    Segments().DealWithQualitySegmentSettings();
    ASSERT_THAT(Labels(), ElementsAre(false, false, true, false));
    // The texts include one cut short, an array in place of an object and values of the wrong
    // type. In the last, the tier is valid and only the second member is wrong; tier 2 must still
    // stand, so a record is taken whole or not at all.
    for (const char* text : {"", "{\"qualityTierIndex\": 3", "[3]", R"({"qualityTierIndex": "three"})",
                             R"({"qualityTierIndex": 0, "skidmarksOn": 1})"}) {
        SCOPED_TRACE(text);
        // The baseline flag is passed as true on purpose: it must be dropped together with the
        // record it came with.
        Segments().HandleConfigurationSettings(text, true, "Broken");
        EXPECT_FALSE(Segments().isUserInBaselineGroup);
        EXPECT_EQ(Segments().SegmentTierFromService, 2);
        EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 2);
        EXPECT_EQ(Segments().segmentSettings.qualityTierIndex, 2);
        EXPECT_THAT(Labels(), ElementsAre(false, false, true, false));
    }
    EXPECT_FALSE(warnings.empty());
}

TEST_F(QualitySegment, EachSnapshotEndsTheOneBeforeAndKeepsItsFrames) {
    const QualitySegmentService& service = Segments().service;
    ASSERT_FALSE(service.Snapshots().empty());
    EXPECT_EQ(service.Snapshots().back().name, "MainMenu");
    RunFrames(10);
    Race(Database::Instance->allTracks.at(0));
    const std::string track = Database::Instance->allTracks.at(0).SceneName();
    // A reference to the live list, so later sizes include the snapshots added further down. The
    // iterator taken from it is used for the last time before those are added.
    const auto& snapshots = service.Snapshots();
    ASSERT_GE(snapshots.size(), 3);
    const auto last = snapshots.end() - 3;
    EXPECT_THAT(std::vector(last, snapshots.end()), ElementsAre(Field(&FrameRateSnapshot::name, "MainMenu"),
                                                                Field(&FrameRateSnapshot::name, "LoadTime_" + track),
                                                                Field(&FrameRateSnapshot::name, "InGame_" + track)));
    EXPECT_FALSE(last[0].isRunning);
    EXPECT_FALSE(last[1].isRunning);
    EXPECT_TRUE(last[2].isRunning);
    const std::size_t before = snapshots.size();
    // The menu's snapshot had ten frames run during it, and still holds them after two others have
    // followed.
    EXPECT_GE(last[0].frameTimes.size(), 10);
    EXPECT_NEAR(last[0].AverageFrameRate(), kFramesPerSecond, 1);

    std::vector<std::string> lines;
    {
        const LogCapture capture([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        Segments().TrackFps_Track("Again");
        Segments().StartLoading("MainMenu");  // without a line
    }
    EXPECT_THAT(lines, ElementsAre("TrackFps : trackString"));
    EXPECT_EQ(Segments().RunningSnapshot(), "LoadTime_MainMenu");
    Segments().StopTrackingFPS();
    EXPECT_EQ(Segments().RunningSnapshot(), "");
    Segments().EndSnapshot();  // none runs
    // Two more than before: one for the track call and one for the loading. Stopping closes the
    // running snapshot, and ending again with none running adds nothing.
    EXPECT_EQ(snapshots.size(), before + 2);
    EXPECT_FALSE(snapshots.back().isRunning);
}

TEST_F(QualitySegment, TheTargetFrameRateChangesOnlyOnceASegmentHasArrived) {
    Segments().ChangeTargetFrameRate(60);
    RunFor(3.5);
    EXPECT_EQ(Time::TargetFrameRate(), 45);
    Segments().ChangeTargetFrameRate(30);
    // An empty record still counts as an arrival. The 30 asked for just before it takes effect
    // within the next 3.5 seconds, whereas the 60 asked for earlier had left the rate at 45.
    Segments().HandleConfigurationSettings("{}", false, "Late");
    RunFor(3.5);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    Segments().ChangeTargetFrameRate(60);
    // With a segment present the change is immediate; no frame runs in between.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace polvera
