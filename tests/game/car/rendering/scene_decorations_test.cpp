/*
 * Checks the moving and changing parts of the scenery: scrolling textures, triggered groups, a
 * special day's fog and the road's material. The first tests run on the bare engine at 50 frames a
 * second, so frame counts stand for exact times. The road tests need the whole game, because the
 * choice depends on both the device's tier and the saved quality. The road's changer picks a
 * material when its object is activated and again when the settings change, so tests save the
 * quality before either of these.
 */
#include "game/car/rendering/scene_decorations.h"

#include "engine/physics/collider.h"
#include "game/car/rendering/road_material_changer.h"
#include "game/car/rendering/special_day_fog.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "platform/build.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace polvera {
namespace {

MaterialPtr Named(std::string name) {
    return std::make_shared<Material>(std::move(name), Shader::Lit);
}

// Reads the first material slot at the moment of the call, so it follows a renderer whose material
// has been replaced by a copy.
Vec2 OffsetOf(const Renderer& renderer) {
    return renderer.materials.at(0)->Get<TextureSlot>(Material::kMainTexture).offset;
}

using Decorations = EngineTest;

TEST_F(Decorations, WaterFlowsAlongXOnAMaterialOfItsOwn) {
    const MaterialPtr shared = Named("Water");
    SceneObject& water = CreateObject("Water");
    auto& renderer = water.Add<MeshRenderer>(std::make_shared<Mesh>(), shared);
    water.Add<WaterAnimScript>();
    RunFrames(500);  // 10 s
    // Ten seconds give -0.4, a flow of 0.04 a second towards negative x.
    EXPECT_THAT(OffsetOf(renderer), IsNear(Vec2(-0.4f, 0), 1e-4f));
    EXPECT_EQ(shared->Get<TextureSlot>(Material::kMainTexture).offset, Vec2(0)) << "the shared one stays";
}

TEST_F(Decorations, TheCrowdBoardStepsUpEveryFifthOfASecond) {
    SceneObject& board = CreateObject("Crowd");
    auto& renderer = board.Add<MeshRenderer>(std::make_shared<Mesh>(), Named("Crowd"));
    board.Add<AudienceAnimate>().scrollDistance = 0.25f;
    RunFrames(1);
    // The first step comes with the first frame, without waiting a fifth of a second.
    EXPECT_THAT(OffsetOf(renderer), IsNear(Vec2(0, 0.25f), 1e-5f));
    RunFrames(10);
    EXPECT_THAT(OffsetOf(renderer), IsNear(Vec2(0, 0.5f), 1e-5f));
    RunFrames(50);  // a second more
    // Fifty frames are one second, or five steps: 0.5 + 5 * 0.25 = 1.75. The offset is not wrapped
    // back at 1.
    EXPECT_THAT(OffsetOf(renderer), IsNear(Vec2(0, 1.75f), 1e-5f));
}

TEST_F(Decorations, AGroupTriggerShowsOrHidesItsObjectAndABurstHidesAgainAfterItsLifetimeEachTime) {
    struct Case {
        bool isOpen, isParticle;
    };
    for (const Case& each : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SceneObject& group = CreateObject("Confetti");
        // The group starts in the opposite state, so the entry has to change it.
        group.SetActive(!each.isOpen);
        auto& trigger = CreateObject("Trigger").Add<ObjectGroupTrigger>();
        trigger.obj = group;
        trigger.isOpen = each.isOpen;
        trigger.isParticle = each.isParticle;
        trigger.lifetime = 2;
        Collider& car = CreateObject("Car").Add<BoxCollider>();
        // The entry is sent straight to the trigger's components, so no physics step is needed and
        // its moment is exact.
        const auto enter = [&] { trigger.object.Send([&](Component& c) { c.OnTriggerEnter(car); }); };

        enter();
        EXPECT_EQ(group.IsActiveSelf(), each.isOpen);
        if (!each.isParticle) continue;
        RunFrames(50);  // 1 s: a second car comes through
        enter();
        // This is frame 101, or 2.02 s after the first entry and 1.02 s after the second. The
        // group is hidden although the second car came in between, so a new entry does not
        // postpone the first hide.
        RunFrames(51);
        EXPECT_FALSE(group.IsActiveSelf()) << "2 s after the first entry";
        // Shown again by hand, so that the second hide has something to act on. It is due at 3 s:
        // at frame 146, or 2.92 s, the group is still visible, and at frame 156, or 3.12 s, it is
        // gone.
        group.SetActive(true);
        RunFrames(45);
        EXPECT_TRUE(group.IsActiveSelf()) << "the second hide is still to come";
        RunFrames(10);
        EXPECT_FALSE(group.IsActiveSelf()) << "2 s after the second entry";
    }
}

TEST_F(Decorations, ASpecialDaysFogTakesItsFiveValuesAndShows) {
    auto& environment = CreateObject("Sky").Add<Environment>(EnvironmentDef{.fog = {.isOn = false}});
    const SpecialDayFog_SO table{.useThisFog = true,
                                 .fogColor = Color::Hex(0xFF8000),
                                 .fogDensity = 0.02f,
                                 .fogEndDistance = 120,
                                 .fogStartDistance = 15,
                                 .fogMode = FogMode::Linear};
    // Apply is given no target; it finds the scene's environment itself. The fog was off before,
    // so showing it is part of the work.
    table.Apply();
    EXPECT_EQ(environment.fog.color, std::optional(Color::Hex(0xFF8000)));
    EXPECT_EQ(environment.fog.density, 0.02f);
    EXPECT_EQ(environment.fog.endDistance, 120);
    EXPECT_EQ(environment.fog.startDistance, 15);
    EXPECT_EQ(environment.fog.mode, FogMode::Linear);
    EXPECT_TRUE(environment.fog.isOn);
}

/// The game on a device of a chosen graphics tier, with a road of its own made in the menu.
class RoadMaterials : public GameTest {
protected:
    void BootOn(const char* deviceTier) {
        configFile = dataDir.Path() / "settings.json";
        // The doubled braces are literal ones for the formatter. The stream is a temporary, so the
        // file is written and closed by the end of this statement, before the boot reads it.
        std::ofstream(configFile) << fmt::format(R"({{"graphicsTier": "{}"}})", deviceTier);
        BootToMenu();
    }

    /// The road is layer 10; the kerb beside it has only one material of its own.
    RoadMaterialChanger& AddRoad(int qualitySetting) {
        // Saved before the changer wakes, since it picks the road's material as soon as the root
        // is activated.
        SaveManager::SaveQualitySetting(qualitySetting);
        SceneObject& root = CreateObject("Track");
        root.SetActive(false);
        SceneObject& road = root.AddChild("Road");
        road.SetLayer(10);
        // Three slots, of which only asphalt has an entry in the pairs. Lines and kerb show that
        // slots without a pair are left alone.
        road.Add<MeshRenderer>(std::make_shared<Mesh>(), std::vector{lines, asphalt, kerb});
        SceneObject& scenery = root.AddChild("Scenery");
        // The scenery wears the same asphalt but is not put on the road's layer, so it shows that
        // the layer decides, not the material.
        scenery.Add<MeshRenderer>(std::make_shared<Mesh>(), asphalt);
        auto& changer = root.Add<RoadMaterialChanger>();
        changer.layer = LayerMask::Of({10});
        changer.hiLowMatDict.entries = {{asphalt, asphaltLow}};
        root.SetActive(true);
        return changer;
    }
    const std::vector<MaterialPtr>& RoadSlots() { return GetObject("Track/Road").Get<MeshRenderer>().materials; }

    MaterialPtr lines = Named("Lines"), asphalt = Named("Asphalt"), asphaltLow = Named("Asphalt (Low)"),
                kerb = Named("Kerb");
};

TEST_F(RoadMaterials, TheWeakestDeviceShowsTheLowRoadWhateverTheSetting) {
    BootOn("Tier1");
    RoadMaterialChanger& changer = AddRoad(2);
    EXPECT_THAT(RoadSlots(), testing::ElementsAre(lines, asphaltLow, kerb)) << "only the slot with a pair changes";
    EXPECT_TRUE(changer.IsCurrentMatLowQuality());
    EXPECT_EQ(GetObject("Track/Scenery").Get<MeshRenderer>().materials[0], asphalt) << "not on the road's layer";
    // The highest setting used here changes nothing: on this tier the device outweighs the
    // setting.
    SaveManager::SaveQualitySetting(3);
    EventManager::SettingsChanged();
    EXPECT_THAT(RoadSlots(), testing::ElementsAre(lines, asphaltLow, kerb));
}

TEST_F(RoadMaterials, OnAStrongerDeviceTheRoadFollowsEachNewSetting) {
    BootOn("Tier2");
    RoadMaterialChanger& changer = AddRoad(2);
    EXPECT_THAT(RoadSlots(), testing::ElementsAre(lines, asphalt, kerb));
    // The sequence goes down to 0 twice and up again each time, so the full material must be found
    // again from the low one. Of these settings, 0 alone gives the low road.
    for (const int setting : {0, 1, 0, 3}) {
        SaveManager::SaveQualitySetting(setting);
        EventManager::SettingsChanged();
        EXPECT_EQ(changer.IsCurrentMatLowQuality(), setting == 0) << setting;
        EXPECT_EQ(RoadSlots()[1], setting == 0 ? asphaltLow : asphalt) << setting;
    }
}

TEST_F(RoadMaterials, WithoutARoadOnItsLayersItSaysSoAndChangesNothing) {
    // On this tier a road would get the low material at once, so the unchanged asphalt shows that
    // the scenery was passed over.
    BootOn("Tier1");
    SceneObject& root = CreateObject("Track");
    root.SetActive(false);
    root.AddChild("Scenery").Add<MeshRenderer>(std::make_shared<Mesh>(), asphalt);
    auto& changer = root.Add<RoadMaterialChanger>();
    changer.layer = LayerMask::Of({10});
    changer.hiLowMatDict.entries = {{asphalt, asphaltLow}};
    root.SetActive(true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Hic Road layerli gameObject bulunamadi!!!!"));
    EXPECT_EQ(GetObject("Track/Scenery").Get<MeshRenderer>().materials[0], asphalt);
}

TEST_F(RoadMaterials, ADebugBuildSaysWhenTheRoadLayerOrThePairsAreMissing) {
    BootOn("Tier2");
    // Debug has to be on before the root is activated, as the checks run then. It is switched off
    // again straight after, before the expectations.
    Build::SetDebug(true);
    SceneObject& root = CreateObject("Track");
    root.SetActive(false);
    SceneObject& road = root.AddChild("Road");
    road.SetLayer(11);
    road.Add<MeshRenderer>(std::make_shared<Mesh>(), asphalt);
    // Layer 11 is where this road really lies, so a road is found; the complaint is that the mask
    // lacks layer 10. No pairs are entered, which brings the second message.
    root.Add<RoadMaterialChanger>().layer = LayerMask::Of({11});
    root.SetActive(true);
    Build::SetDebug(false);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Layer, Road olarak secilmemis!!!!", "road Material  tanimlanmamis!!!"));
    EXPECT_EQ(road.Get<MeshRenderer>().materials[0], asphalt);
}

}  // namespace
}  // namespace polvera
