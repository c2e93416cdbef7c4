/*
 * Checks the debug components that watch over the tracks: one warns of checkpoints hanging above
 * the road, the other reports a map that lacks its tag or its road material component. Real scenes
 * are loaded first and must pass, then one is spoilt on purpose to see the message. Warnings and
 * errors gather in the fixture and are emptied as they are read, so a check sees only what came
 * since the last reading. Both components speak in debug builds only, so the tests switch the
 * build flag before adding them.
 */
#include "engine/core/assets.h"
#include "engine/scene/scene_object.h"
#include "game/car/rendering/road_material_changer.h"
#include "game/devtools/debug_components.h"
#include "platform/build.h"
#include "support/game_test.h"

namespace polvera {
namespace {

// Turkish for lowering the checkpoint. It is searched for inside the warnings, so it must stay the
// same as the component's own text.
constexpr char kRaisedWarning[] = "checkpoint ASAGI indir!!!";

class TrackChecks : public GameTest {
protected:
    void SetUp() override {
        Build::SetDebug(true);
        BootToMenu();
    }
    void Open(const std::string& scene) {
        Scenes::Load(scene);
        // Waits for the checkpoint list as well as the scene's name, because the tests use the
        // list without a null check.
        ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene && FindObject("CheckPoints"); }));
        RunFrames(2);
    }
    std::vector<std::string> RaisedWarnings() {
        std::vector<std::string> raised;
        // The exchange empties the fixture's list, so other warnings are dropped and a second call
        // starts afresh.
        for (const std::string& warning : std::exchange(warnings, {})) {
            if (warning.find(kRaisedWarning) != std::string::npos) raised.push_back(warning);
        }
        return raised;
    }
    static std::vector<std::string> TrackScenes() {
        std::vector<std::string> scenes;
        for (const auto& [layout, row] : Assets::ReadData("tables/layouts.json").Members()) {
            // Rows of the table with no layout file are passed over, as there is no track to load
            // for them.
            if (std::filesystem::exists(Assets::Folder() / "layouts" / (layout + ".json")))
                scenes.push_back(row["scene"].As<std::string>());
        }
        return scenes;
    }
};

TEST_F(TrackChecks, EveryLayoutHasItsCheckpointsOnTheRoad) {
    const std::vector<std::string> scenes = TrackScenes();
    ASSERT_EQ(scenes.size(), 18u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Open(scene);
        const SceneObject& list = *FindObject("CheckPoints");
        // Guards against an empty list, which would pass the next check without testing anything.
        EXPECT_GT(list.ChildCount(), 20);
        EXPECT_THAT(
            CheckPointListCorrector::RaisedCheckPoints(list, list.Get<CheckPointListCorrector>().obstacleLayers),
            testing::IsEmpty());
        EXPECT_THAT(RaisedWarnings(), testing::IsEmpty());
    }
}

TEST_F(TrackChecks, ACheckpointRaisedOnPurposeIsReportedByName) {
    Open("Sponsored Track");
    SceneObject& list = *FindObject("CheckPoints");
    const LayerMask ground = list.Get<CheckPointListCorrector>().obstacleLayers;
    // A checkpoint is reported when the ground is more than 1 m but no more than 50 m below: 0.9 m
    // is quiet and 3 m is reported. At 60 m up, or 4000 m off to the side, no ground is found, so
    // nothing is said.
    struct Case {
        int checkPoint;
        Vec3 move;
        bool isReported;
    };
    for (const Case& c : {Case{5, {0, 0.9f, 0}, false}, Case{5, {0, 3, 0}, true}, Case{7, {0, 60, 0}, false},
                          Case{9, {4000, 0, 4000}, false}}) {
        SCOPED_TRACE(c.checkPoint);
        Transform& place = list.Child(c.checkPoint).transform;
        const Vec3 home = place.Position();
        place.SetPosition(home + c.move);
        const std::vector<std::string> raised = CheckPointListCorrector::RaisedCheckPoints(list, ground);
        if (c.isReported) {
            EXPECT_THAT(raised, testing::ElementsAre(fmt::format("CheckPoint {}", c.checkPoint)));
        } else {
            EXPECT_THAT(raised, testing::IsEmpty()) << "within 1 m, or above nothing within 50 m";
        }
        // Put back so that the next case has one moved checkpoint only.
        place.SetPosition(home);
    }

    // The component says so on its first frame, in a debug build only.
    list.Child(5).transform.SetPosition(list.Child(5).transform.Position() + Vec3(0, 3, 0));
    // The scene's own component had its first frame in Open, so a new one is needed to look again.
    // Its layers are set before the frame runs.
    list.Add<CheckPointListCorrector>().obstacleLayers = ground;
    RunFrames(1);
    EXPECT_THAT(RaisedWarnings(), testing::ElementsAre(testing::HasSubstr("CheckPoint 5 checkpoint ASAGI indir!!!")));
    Build::SetDebug(false);
    list.Add<CheckPointListCorrector>().obstacleLayers = ground;
    RunFrames(1);
    EXPECT_THAT(RaisedWarnings(), testing::IsEmpty());
}

TEST_F(TrackChecks, AMapWithoutItsRoadMaterialIsReportedOnce) {
    Open("Sponsored Track");
    ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "the real map passes";
    SceneObject* map = FindWithTag("TrackMap");
    // Removed at once, so the check added next already finds the component gone.
    map->Get<RoadMaterialChanger>().DestroyNow();
    CreateObject("Check").Add<CheckForMapComponents>();
    // Two frames for one expected error, which shows that the check does not repeat itself.
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Harita gameobjectinin uzerinde RoadMaterialChanger olmali"));
    map->tag = "Untagged";
    CreateObject("Check Again").Add<CheckForMapComponents>();
    // The map now lacks both tag and component, yet only the tag is reported, and without a frame
    // having run.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Harita gameobjectinin tag'i TrackMap olmali"));
    Build::SetDebug(false);
    CreateObject("Quiet").Add<CheckForMapComponents>();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace polvera
