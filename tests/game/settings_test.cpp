/*
 * Checks the settings panel, its language page and the way a quality tier reaches the running
 * game. A chosen tier or language stays pending until it is saved; saving then writes it to the
 * store and applies it. The fixture counts OnSettingsChanged, which lets a test tell a real save
 * from a page that was merely closed. The panel belongs to the game and not to the menu scene, so
 * it can be used during a race and is still there after the reload that follows a new language.
 */
#include "platform/settings.h"

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/car/effects/tire_particle_emitter.h"
#include "game/car/rendering/quality_segment_manager.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "platform/links.h"
#include "platform/stores.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;

class SettingsPanel : public FlowTest {
protected:
    static GameSettings& Panel() { return *Game().gameSettings; }
    static void Open() { GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>().ShowSettingsPanel(true); }
    static std::string TextAt(std::string_view path) { return GetObject(path).Get<Label>().text; }
    static LanguageManager& Languages() { return *Panel().languageManager; }
    static void Pick(const std::string& code) { Languages().togglesAndLangsDict.at(code)->SetOn(true); }
    static std::string Caption() { return Languages().confirmationButton->okText->text; }
    // Returns a reference to the live settings, so a call made after a save sees the new values.
    static const GameQualitySettings& Active() { return GameSettingsManager::Instance->activeGameQualitySettings; }

    int changes = 0;
    void SetUp() override {
        // The base has to come first: the count then starts at 0 after its setup, and changes
        // raised while it runs are left out.
        FlowTest::SetUp();
        EventManager::OnSettingsChanged.Add(this, [this] { ++changes; });
    }
};

// Counts matches that do not overlap, so "XXXX" holds "XX" twice. The mark must not be empty: find
// would keep returning the same position and the loop would not end.
std::size_t Count(std::string_view text, std::string_view mark) {
    std::size_t count = 0;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + mark.size()))
        ++count;
    return count;
}

TEST_F(SettingsPanel, EveryLanguageHasExactlyTheTextsOfEnglishWithTheSameMarks) {
    const LocalizationManager hub = LocalizationManager::Load();
    std::vector<std::string> codes;
    for (const auto& language : hub.Languages()) codes.push_back(language->code);
    EXPECT_THAT(codes, ElementsAre("en", "tr", "de", "es"));

    // Refers into hub, which therefore has to outlive it.
    const Language& english = *hub.GetLanguage("en");
    for (const auto& language : hub.Languages()) {
        SCOPED_TRACE(language->code);
        std::vector<std::string> keys, englishKeys;
        for (const LocalizationKey& key : language->Keys()) keys.push_back(key.key);
        for (const LocalizationKey& key : english.Keys()) {
            englishKeys.push_back(key.key);
            const std::string text = language->GetText(key.key);
            EXPECT_FALSE(text.empty()) << key.key;
            // Translations must carry each mark as often as the English text does. The last mark
            // is a backslash followed by the letter n, two characters and not a line break.
            for (const std::string_view mark : {"XX", "{}", "\\n"}) {
                EXPECT_EQ(Count(text, mark), Count(key.textValue, mark)) << key.key << " " << mark;
            }
        }
        // Compares the keys as whole sequences, so a different order or a doubled key fails as
        // well as a missing one.
        EXPECT_EQ(keys, englishKeys);
    }
}

TEST_F(SettingsPanel, SavingKeepsTheEngineVolumeAndTouchesTheGraphicsOnlyForANewTier) {
    // The test gives the panel no engine volume, so this value has to come through each save below
    // unchanged.
    SaveManager::SaveCarVolume(-7);
    Open();
    Panel().SetMusicVolume(0.5f);
    Panel().SetEffectVolume(1);
    Quality::Current().textureLimit = 9;  // would be overwritten by the same tier applied again
    Panel().Save();
    EXPECT_EQ(SaveManager::GetCarVolume(), -7);
    // Volumes are stored in decibels: half is 20 * log10(0.5), about -6.02, and full volume is 0.
    EXPECT_NEAR(SaveManager::GetMusicVolume(), -6.02f, 0.01f);
    EXPECT_EQ(SaveManager::GetEffectVolume(), 0);
    EXPECT_EQ(Quality::Current().textureLimit, 9);
    // Saving the tier that is already in use does not count as a choice by the player.
    EXPECT_EQ(SaveManager::HasUserChangedQualitySettings(), 0);
    EXPECT_EQ(changes, 1);

    struct Case {
        int tier, textureLimit, antiAliasing;
    };
    // The order 0, 3, 1 makes each save a real change of tier. The texture limit runs against the
    // tier: 2 at the lowest, 1 at tier 1 and 0 at the highest.
    for (const auto& [tier, textureLimit, antiAliasing] : {Case{0, 2, 0}, {3, 0, 2}, {1, 1, 0}}) {
        SCOPED_TRACE(tier);
        const float renderScale = Quality::Current().renderScale;
        const int stored = SaveManager::GetQualitySettingSetting();
        Panel().ChangeQuality(tier);
        EXPECT_EQ(SaveManager::GetQualitySettingSetting(), stored) << "a choice waits for the save";
        Panel().Save();
        EXPECT_EQ(SaveManager::GetQualitySettingSetting(), tier);
        EXPECT_EQ(Quality::Current().textureLimit, textureLimit);
        EXPECT_EQ(Quality::Current().antiAliasing, antiAliasing);
        EXPECT_NE(Quality::Current().renderScale, renderScale);
        EXPECT_EQ(SaveManager::GetCarVolume(), -7);
    }
    EXPECT_EQ(SaveManager::HasUserChangedQualitySettings(), 1);
    // One save before the loop and three inside it, with one event for each.
    EXPECT_EQ(changes, 4);
}

TEST_F(SettingsPanel, ATierSavedInARaceSwitchesTheCarsShadowTheMarksAndTheSmokeAtOnce) {
    Race(Database::Instance->allTracks.at(0));
    AddCar("Player");
    SceneObject& car = GetObject("Car");
    SceneObject& shadow = car.AddChild("Shadow Caster");
    SceneObject& ground = CreateObject("GroundMaterialManager");
    ground.tag = "GroundMaterialManager";
    SceneObject& marks = ground.AddChild("Skidmarks Renderer");
    auto& smoke = ground.AddChild("Smoke Emitter").Add<TireParticleEmitter>();
    SceneObject& map = CreateObject("Track Map");
    map.tag = "TrackMap";
    SceneObject& highSun = map.AddChild("Directional Light (High)");
    SceneObject& lowSun = map.AddChild("Directional Light (Low)");
    for (SceneObject* sun : {&highSun, &lowSun}) sun->Add<Light>();
    // Raised last, when the shadow, the ground and both suns are in place with their names and
    // tags, so that whatever reacts to the car can find them.
    EventManager::CarLoaded(car.Get<VehicleController>());

    struct Case {
        int tier;
        bool isShown;
        float smokeRate;
    };
    // Tier 1 tells the switches apart: the marks and the high sun are on as they are at tier 3,
    // while the car's shadow stays off.
    for (const auto& [tier, isShown, smokeRate] : {Case{0, false, 0}, {3, true, 78}, {1, false, 41}}) {
        SCOPED_TRACE(tier);
        Panel().ChangeQuality(tier);
        Panel().Save();
        EXPECT_EQ(shadow.IsActiveSelf(), isShown);
        EXPECT_EQ(marks.IsActiveSelf(), tier > 0);
        EXPECT_EQ(smoke.emissionRate, smokeRate);
        EXPECT_EQ(highSun.IsActiveSelf(), tier > 0);
        // Together with the line above, this demands that exactly one of the two suns is lit at a
        // time.
        EXPECT_EQ(lowSun.IsActiveSelf(), tier == 0);
    }
}

TEST_F(SettingsPanel, ControlsAndUnitsWrapAroundAndTheBackKeySavesThemAndCloses) {
    Open();
    ASSERT_EQ(Panel().carControlGOList.size(), 3);
    // Starting from 0, three steps lead through 1 and 2 back to 0, and the fourth ends on 1, which
    // is the value the save below has to store.
    for (const int expected : {1, 2, 0, 1}) {
        Panel().ChangeCarControlType();
        EXPECT_EQ(Panel().carControlInt, expected);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Panel().carControlGOList[i]->IsActiveSelf(), i == expected);
    }
    const std::string miles = Panel().kmText->text;
    Panel().ChangeKmOrMph();
    EXPECT_NE(Panel().kmText->text, miles);
    Panel().ChangeKmOrMph();
    EXPECT_EQ(Panel().kmText->text, miles);
    // A third switch leaves the unit different from the one at the start, so that the save has a
    // change to store.
    Panel().ChangeKmOrMph();

    EventManager::BackButtonClicked();
    EXPECT_FALSE(Panel().object.IsActiveSelf());
    EXPECT_EQ(SaveManager::GetCarControlSetting(), 1);
    EXPECT_EQ(SaveManager::GetIsKm(), 1);
    // The control type and the unit are saved together, hence a single event for both.
    EXPECT_EQ(changes, 1);
}

TEST_F(SettingsPanel, TheBackKeyLeavesTheLanguagePageForTheSettingsWithoutSaving) {
    Open();
    Panel().ShowLanguagePanel();
    // The back key goes up one level from here, to the settings page. Pressed on that page, it
    // would save and close the panel.
    EventManager::BackButtonClicked();
    EXPECT_TRUE(Panel().object.IsActiveSelf());
    EXPECT_TRUE(Panel().settingsPanel->IsActiveSelf());
    EXPECT_FALSE(Languages().object.IsActiveSelf());
    EXPECT_EQ(changes, 0);
}

TEST_F(SettingsPanel, TheConfirmCaptionReadsInThePickedLanguageAndTheSameOneOnlyGoesBack) {
    Open();
    Panel().ShowLanguagePanel();
    struct Case {
        const char* code;
        LangSelectState state;
        const char* caption;
    };
    // The game still runs in English, so tr and de count as different and ask for a restart, while
    // en is the same again. The caption follows the pick at once, before anything has been saved.
    for (const auto& [code, state, caption] :
         {Case{"tr", LangSelectState::DifferentSelectedLang, "Onayla ve yeniden başlat"},
          {"de", LangSelectState::DifferentSelectedLang, "Bestätigen und neu starten"},
          {"en", LangSelectState::SameSelectedLang, "OK"}}) {
        SCOPED_TRACE(code);
        Pick(code);
        EXPECT_EQ(Languages().langSelectState, state);
        EXPECT_EQ(Caption(), caption);
        EXPECT_TRUE(Languages().backButton->IsActiveSelf());
    }
    Languages().togglesAndLangsDict.at("en")->SetOn(false);  // switching one off picks nothing
    EXPECT_EQ(Languages().tempLang, "en");

    Languages().SaveLanguageAndExit();
    EXPECT_TRUE(Panel().settingsPanel->IsActiveSelf());
    EXPECT_FALSE(Languages().object.IsActiveSelf());
    // Confirming the current language takes the short way back: no preference is written and no
    // scene is loaded.
    EXPECT_FALSE(DeviceStore().Has(LocalizationManager::PREFS_LANGUAGE_CURRENT));
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(SettingsPanel, ANewLanguageRewritesEveryTextTheHiddenOnesTooAndReloadsTheScene) {
    Open();
    Panel().ShowLanguagePanel();
    Pick("de");
    Languages().SaveLanguageAndExit();
    EXPECT_FALSE(Panel().object.IsActiveSelf());
    EXPECT_TRUE(Scenes::IsLoading());
    // Read while the reload is still under way and the panel is already hidden, so the texts must
    // have been rewritten in inactive objects too, not just when they are next shown.
    EXPECT_EQ(Languages().object.Child("Heading").Get<Label>().text, "Wähle deine Sprache");
    EXPECT_EQ(Panel().object.Child("Dialog/Window/Settings Page/Rows/Music/Label").Get<Label>().text, "Musik");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(TextAt("Play Button/Text"), "Spielen");

    Open();
    EXPECT_EQ(TextAt("Settings Page/Rows/Language/Language Button/Text"), "Deutsch");
    Panel().ShowLanguagePanel();
    EXPECT_TRUE(Languages().togglesAndLangsDict.at("de")->IsOn());
    EXPECT_FALSE(Languages().togglesAndLangsDict.at("en")->IsOn());
    // German is now the current language, so the selected entry counts as the same one and the
    // caption no longer speaks of a restart.
    EXPECT_EQ(Caption(), "OK");
}

TEST_F(SettingsPanel, SavingTheSegmentsTierBringsBackItsValuesAndMarksItAsRecommended) {
    QualitySegmentManager& segments = *QualitySegmentManager::Instance;
    // Collects one flag per performance button, in the order of the tiers, telling whether its
    // recommended mark is on.
    const auto labels = [] {
        std::vector<bool> shown;
        for (const auto& button : Panel().performanceToggles)
            shown.push_back(button->recommendedText_TR->IsActiveSelf());
        return shown;
    };
    Open();
    EXPECT_THAT(labels(), ElementsAre(false, false, false, false)) << "no segment has arrived";
    // The segment names tier 2 and brings its own smoke rate of 50. The tier is stored at once,
    // but the marks stay off until a tier is next chosen and saved.
    segments.HandleConfigurationSettings(R"({"qualityTierIndex": 2, "smokeEmissionRate": 50})", false, "Mid");
    EXPECT_THAT(labels(), ElementsAre(false, false, false, false)) << "they show from the next decision";
    EXPECT_EQ(SaveManager::GetQualitySettingSetting(), 2);

    // Tier 3 comes first and replaces the 50 with 78, so finding 50 again at tier 2 shows that the
    // segment's value was kept. The mark stays on the third button whichever tier is saved.
    for (const auto& [tier, smoke] : {std::pair{3, 78}, {2, 50}, {1, 38}}) {
        SCOPED_TRACE(tier);
        Panel().ChangeQuality(tier);
        Panel().Save();
        EXPECT_EQ(Active().smokeEmissionRate, smoke);
        EXPECT_EQ(SaveManager::GetQualitySettingSetting(), tier);
        EXPECT_THAT(labels(), ElementsAre(false, false, true, false));
    }
}

TEST_F(SettingsPanel, TheSupportButtonOpensTheSupportPageAndThePrivacyButtonTheConsentPanel) {
    Open();
    GetObject("Settings Page/Support Button").Get<Button>().onClick.Invoke();
    EXPECT_THAT(Links::Opened(), ElementsAre(Settings::Get().supportPage));

    GameSettingsManager& manager = *GameSettingsManager::Instance;
    // Added under the manager and hidden, so the call below has to find the panel there and switch
    // it on.
    SceneObject& consent = manager.object.AddChild("GDPR Panel");
    consent.SetActive(false);
    manager.ShowGDPRPanel();
    EXPECT_TRUE(consent.IsActiveSelf());
}

TEST_F(SettingsPanel, OnlyKnownFrameRatesAndVerticalSyncCountsAreTaken) {
    GameSettingsManager& manager = *GameSettingsManager::Instance;
    struct Case {
        int vsync, fps, expectedVsync, expectedFps;
    };
    // The two values are judged separately. Sync counts of 3 and -1 fall back to 0, and rates of
    // 50 and 120 fall back to 45, while the valid partner is kept: {-1, 60} still gives 60 and {1,
    // 120} still gives a count of 1.
    for (const auto& [vsync, fps, expectedVsync, expectedFps] :
         {Case{2, 60, 2, 60}, {0, 30, 0, 30}, {3, 50, 0, 45}, {-1, 60, 0, 60}, {1, 120, 1, 45}}) {
        SCOPED_TRACE(testing::Message() << vsync << " " << fps);
        manager.SetFrameAndVsync(vsync, fps);
        EXPECT_EQ(manager.VSyncCount(), expectedVsync);
        EXPECT_EQ(Time::TargetFrameRate(), expectedFps);
    }
}

}  // namespace
}  // namespace polvera
