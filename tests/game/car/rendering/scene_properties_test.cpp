/*
 * Checks that cameras, level-of-detail groups and the road surface take their settings from a
 * scene's property table and from the quality tier. The first four tests build bare objects on the
 * engine fixture and use one component at a time. The later ones boot the game and read the real
 * tables; those on a running race first save a tier and then start it. Most race expectations are
 * computed from the loaded table instead of written as numbers, so retuning the data does not
 * break them. The race camera and the cinematic camera are compared because they part ways once
 * the cinematic is over.
 */
#include "game/car/rendering/scene_properties.h"

#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "engine/render/quality.h"
#include "game/car/cinematic/cinematic_controller.h"
#include "game/car/rendering/level_of_detail.h"
#include "game/car/rendering/road_material_changer.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "support/engine_test.h"
#include "support/race_test.h"

namespace polvera {
namespace {

using LayerCulling = EngineTest;

TEST_F(LayerCulling, EachFieldReachesItsOwnLayerAndEveryOtherLayerDrawsToTheFarPlane) {
    // The camera is added after the culling component, so the component has to cope with a camera
    // that was not there when it was created.
    auto& culling = CreateObject("Camera").Add<Layer_Based_Culling>();
    Camera& camera = culling.object.Add<Camera>();
    // 99 marks a slot nobody wrote: a layer left untouched would keep it and fail, since the
    // expected value for a layer without a setting is 0, which means drawing to the far plane.
    camera.layerCullDistances.fill(99);
    culling.LayerBasedCulling({.cullingGUI = 50,
                               .cullingRoad = 300,
                               .culling_1 = 11,
                               .culling_2 = 12,
                               .culling_3 = 13,
                               .culling_4 = 14,
                               .culling_5 = 15});
    culling.SetLayerCullDistances();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Layers 11 to 15 were given their own number as distance, so two swapped fields would
        // show up. Layer 10 is the road with 300, layer 20 the GUI with 50; layer 9, for example,
        // must read 0.
        const float expected = layer == 10 ? 300 : layer == 20 ? 50 : layer >= 11 && layer <= 15 ? float(layer) : 0;
        EXPECT_EQ(camera.layerCullDistances[std::size_t(layer)], expected) << "layer " << layer;
    }
}

TEST_F(LayerCulling, HidesAndShowsAgainOnlyTheLowTierDetailThatWasActiveWhenItWasCreated) {
    SceneObject& trees = CreateObject("Trees");
    trees.tag = "HiddenInLow";
    SceneObject& parked = CreateObject("Parked Cars");
    parked.tag = "HiddenInLow";
    // Has to be switched off before the culling component is added, because the component collects
    // its objects when it is created. That leaves one entry, the trees: this one is inactive and
    // the road has no tag.
    parked.SetActive(false);
    SceneObject& road = CreateObject("Road");
    auto& culling = CreateObject("Camera").Add<Layer_Based_Culling>();
    ASSERT_EQ(culling.hiddenInLow.size(), 1u);

    culling.HideObjectsInLow(true);
    EXPECT_FALSE(trees.IsActiveSelf());
    EXPECT_FALSE(parked.IsActiveSelf());
    EXPECT_TRUE(road.IsActiveSelf());
    culling.HideObjectsInLow(false);
    EXPECT_TRUE(trees.IsActiveSelf());
    EXPECT_FALSE(parked.IsActiveSelf()) << "it was never collected";
}

using LevelsOfDetail = EngineTest;

TEST_F(LevelsOfDetail, TheFirstTwoChildrenAreNearAndFarAndAMissingOneLeavesItsLevelEmpty) {
    // One child leaves the far level without a mesh, two fill both levels, and three show that the
    // extra child is ignored.
    for (const int children : {1, 2, 3}) {
        SceneObject& thing = CreateObject("Lamp Post");
        // The object stays inactive until its children, group and finder are all in place, so the
        // finder does not start on a half-built object.
        thing.SetActive(false);
        std::vector<MeshRenderer*> renderers;
        for (int i = 0; i < children; ++i) {
            renderers.push_back(&thing.AddChild(fmt::format("LOD{}", i))
                                     .Add<MeshRenderer>(std::make_shared<Mesh>(), std::vector<MaterialPtr>{}));
        }
        auto& group = thing.Add<LodGroup>();
        thing.Add<LODFinder>();
        thing.SetActive(true);

        const std::vector<LodLevel>& levels = group.Levels();
        ASSERT_EQ(levels.size(), 2u) << children;
        EXPECT_EQ(levels[0].screenHeight, 0.4f);
        EXPECT_THAT(levels[0].renderers, testing::ElementsAre(Ref<MeshRenderer>(renderers[0])));
        // With one child the second level sits at 0.1 and holds nothing; with two or three it sits
        // at 0.01 and holds one renderer.
        EXPECT_EQ(levels[1].screenHeight, children > 1 ? 0.01f : 0.1f) << children;
        EXPECT_EQ(levels[1].renderers.size(), children > 1 ? 1u : 0u) << children;
        // The link runs both ways: the renderer must also know the group that decides whether it
        // is drawn.
        EXPECT_EQ(renderers[0]->lodGroup.Get(), &group);
    }
}

TEST_F(LevelsOfDetail, ACameraOfItsOwnSkipsTheFinestLevelWhileTheOthersKeepTheGlobalLimit) {
    // Starts the global limit at 0, so that a 1 on the probe's camera can only come from the
    // component, and a component that wrote to the global setting would be noticed.
    Quality::Current().maximumLodLevel = 0;
    SceneObject& probe = CreateObject("Reflection Camera");
    Camera& coarse = probe.Add<Camera>();
    Camera& other = CreateObject("Main Camera").Add<Camera>();
    auto& custom = probe.Add<RenderCustomLODLevel>();
    EXPECT_EQ(coarse.maximumLodLevel, std::optional(1));
    EXPECT_EQ(other.maximumLodLevel, std::nullopt);
    EXPECT_EQ(Quality::Current().maximumLodLevel, 0);
    custom.SetEnabled(false);
    // Disabling clears the camera's own limit instead of setting it to 0, so the camera goes back
    // to following the global one.
    EXPECT_EQ(coarse.maximumLodLevel, std::nullopt);
}

/// The tables as the game serves them.
class SceneTables : public RaceTest {};

TEST_F(SceneTables, EverySceneOfTheLayoutTableHasOneThatLoadsAndDrawsTheHorizonAlways) {
    BootToMenu();
    for (const auto& [layout, row] : Assets::ReadData("tables/layouts.json").Members()) {
        const auto scene = row["scene"].As<std::string>();
        // TryLoad gives null for a missing table, so the assertion below can name the scene that
        // lacks one.
        const auto table = Resources::TryLoad<const SceneProperties_SO>(SceneProperties_SO::PathOf(scene));
        ASSERT_NE(table, nullptr) << scene;
        const SceneProperties_SO::LayerBasedCulling& culling = table->m_layerBasedCulling;
        // Layer 15 and the road have distance 0, which is no limit: the horizon and the road are
        // not cut off before the far plane.
        EXPECT_EQ(culling.culling_5, 0) << scene;
        EXPECT_EQ(culling.cullingRoad, 0) << scene;
        // Small props give way first and buildings last.
        EXPECT_LT(culling.culling_1, culling.culling_2) << scene;
        EXPECT_LT(culling.culling_2, culling.culling_3) << scene;
        EXPECT_LT(culling.culling_3, culling.culling_4) << scene;
        EXPECT_NE(table->m_colorGrading.lookupTexture, nullptr) << scene;
    }
    // Without the _SP_SO ending that PathOf's tables carry, the name finds nothing; there is no
    // fallback to a similar one.
    EXPECT_EQ(Resources::TryLoad<const SceneProperties_SO>("Scene Properties/Sponsored Track"), nullptr);
}

/// The real first circuit, at a chosen tier.
class SceneProperties : public RaceTest {
protected:
    // The tier is stored after booting and before the race starts, so the scene is set up with it
    // already in force. Tiers run from 0, the lowest, to 3, the best.
    void StartAt(int tier) {
        Boot();
        // The player's own choice, which the quality segment leaves alone.
        SaveManager::SaveQualitySetting(tier);
        SaveManager::UserChangedQualitySettings();
        StartRace();
    }
    static Camera& Main() { return *Camera::Main(); }
    static SceneObject& CinematicCamera() { return GetObject("Cinematic Objects/Cinematic Camera"); }
    // Loaded from the resources and not asked of the manager, so the cameras are compared with the
    // data itself.
    static const SceneProperties_SO& Table() {
        return *Resources::Load<const SceneProperties_SO>("Scene Properties/Sponsored Track_SP_SO");
    }
    static ScenePropertiesManager& Manager() {
        return GetObject("Scene Properties Manager").Get<ScenePropertiesManager>();
    }
};

TEST_F(SceneProperties, AtTheBestTierBothCamerasAreGradedAndCulledByTheTable) {
    StartAt(3);
    for (SceneObject* camera : {&Main().object, &CinematicCamera()}) {
        const auto& grading = camera->Get<ColorGrading>();
        EXPECT_TRUE(grading.IsEnabled()) << camera->name;
        ASSERT_NE(grading.table, nullptr) << camera->name;
        // Compares the contents, so the camera may hold a different table object as long as the
        // colours are the same.
        EXPECT_EQ(grading.table->entries, Table().m_colorGrading.lookupTexture->entries) << camera->name;
        // A table that maps each colour to itself would be enabled and yet change nothing; this
        // rules it out.
        EXPECT_NE(grading.table->entries, ColorTable::From([](Color color) { return color; })->entries);
        EXPECT_EQ(camera->Get<Camera>().layerCullDistances,
                  Layer_Based_Culling::CullDistances(Table().m_layerBasedCulling))
            << camera->name;
    }
}

TEST_F(SceneProperties, WithoutColourCorrectionNoCameraIsGradedAndFewerObjectsAreDrawnLessFar) {
    StartAt(0);
    const SceneProperties_SO::LayerBasedCulling full = Table().m_layerBasedCulling;
    for (SceneObject* camera : {&Main().object, &CinematicCamera()}) {
        const auto& grading = camera->Get<ColorGrading>();
        EXPECT_FALSE(grading.IsEnabled()) << camera->name;
        EXPECT_EQ(grading.table, nullptr) << camera->name;
        const auto& distances = camera->Get<Camera>().layerCullDistances;
        // The share shortens the prop layers and the result is rounded down: a distance of 125
        // with a share of 0.5 would give 62. The road and GUI layers below keep their full
        // distance.
        EXPECT_EQ(distances[kCulling1Layer], std::floor(float(full.culling_1) * Table().fewerObjectsShare));
        EXPECT_EQ(distances[kCulling4Layer], std::floor(float(full.culling_4) * Table().fewerObjectsShare));
        EXPECT_EQ(distances[kRoadLayer], float(full.cullingRoad));
        EXPECT_EQ(distances[kGuiLayer], float(full.cullingGUI));
    }
    EXPECT_FALSE(FindObject("Crowd")) << "the lowest tier hides it";
}

TEST_F(SceneProperties, AfterTheCinematicOnlyTheRaceCameraFollowsANewTier) {
    StartAt(3);
    // Must come before the tier changes, since the manager leaves the cinematic camera alone only
    // once the cinematic is closed.
    EventManager::CinematicFinished();
    EXPECT_TRUE(Manager().isCinematicClosed);
    // The new tier is saved, then made active, then applied to the track; the cameras are read
    // after the last of these.
    SaveManager::SaveQualitySetting(1);
    GameSettingsManager::Instance->ChangeActiveGameQualitySettings(1);
    GameSettingsManager::Instance->SetTrackBasedQualitySettings();
    EXPECT_FALSE(Main().object.Get<ColorGrading>().IsEnabled());
    // The cinematic camera still has what tier 3 gave it, both the grading and the unshortened
    // distances.
    EXPECT_TRUE(CinematicCamera().Get<ColorGrading>().IsEnabled());
    EXPECT_EQ(CinematicCamera().Get<Camera>().layerCullDistances,
              Layer_Based_Culling::CullDistances(Table().m_layerBasedCulling));
    EXPECT_TRUE(FindObject("Crowd")) << "only the lowest tier hides it";
}

TEST_F(SceneProperties, TheRoadTakesTheCinematicTilingUntilTheCinematicIsSkipped) {
    StartAt(2);
    const auto& changer = GetWithTag("TrackMap").Get<RoadMaterialChanger>();
    ASSERT_FALSE(changer.hiLowMatDict.IsEmpty());
    // Held by reference across the skip, so the last check sees the same material change in place.
    // The assertion above is needed because front() on an empty list is undefined.
    const Material& road = *changer.hiLowMatDict.entries.front().first;
    const SceneProperties_SO::FloorMaterialTileValuesForCinematic tiling = Table().m_tilingValues;
    // If both tilings were equal, the checks before and after the skip could not tell whether
    // anything had happened.
    ASSERT_NE(tiling.cinematicTilingValue, tiling.defaultTilingValue);
    EXPECT_EQ(road.Get<TextureSlot>(Material::kMainTexture).scale, tiling.cinematicTilingValue);
    EXPECT_FALSE(changer.IsCurrentMatLowQuality());

    GetObject("Cinematic Objects").Get<CinematicController>().SkipCinematic();
    // The default tiling is expected only after the skip has had 1.2 seconds to play out, not in
    // the same frame.
    RunFor(1.2);
    EXPECT_EQ(road.Get<TextureSlot>(Material::kMainTexture).scale, tiling.defaultTilingValue);
}

}  // namespace
}  // namespace polvera
