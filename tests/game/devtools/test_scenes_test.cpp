/*
 * Checks the developers' test scenes by playing them, along with three helpers that need no
 * running game: path encoding, backdrop removal and frame-rate readings. The fixture boots a debug
 * build, loads a scene by name and hands out its components, which the tests drive through
 * buttons, keys, touches or direct calls. Answers from the backend and from sign-in come in later
 * frames, so frames have to run between asking and checking. A text that holds an answer is
 * cleared before the next question, because the wait ends as soon as the text is not empty.
 */
#include "scenes/devtools/test_scenes.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/offscreen_display.h"
#include "game/car/telemetry/vehicle_telemetry.h"
#include "game/car/vehicle/vehicle_manager.h"
#include "game/devtools/rim_capture.h"
#include "game/devtools/test_components.h"
#include "platform/backend/backend_client.h"
#include "platform/build.h"
#include "platform/device.h"
#include "platform/frame_rate_overlay.h"
#include "platform/settings.h"
#include "platform/sign_in.h"
#include "scenes/devtools/material_demo.h"
#include "support/game_test.h"

namespace polvera {
namespace {

TEST(PercentEncodingTest, KeepsOnlyWhatAPathPartMayHold) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Slash, space, question mark, percent, hash and ampersand are escaped, so an id can neither
    // add a path part nor start a query. In "../consent/1" the dots stay but both slashes become
    // %2F, which leaves one harmless part. Text beyond ASCII is escaped byte by byte: the two
    // bytes C3 BC give two escapes.
    for (const Case& c :
         {Case{"Ab9-._~", "Ab9-._~"}, Case{"dev/ice 7?", "dev%2Fice%207%3F"}, Case{"../consent/1", "..%2Fconsent%2F1"},
          Case{"a%b#c&d", "a%25b%23c%26d"}, Case{"\xC3\xBC", "%C3%BC"}, Case{"", ""}}) {
        EXPECT_EQ(PercentEncoded(c.text), c.encoded) << c.text;
    }
}

TEST(RimCaptureTest, TwoBackdropsGiveColourAndAlpha) {
    struct Case {
        Color overBlack, overWhite, expected;
    };
    // Alpha is one minus the difference between the two backdrops, and colour is the black picture
    // divided by alpha. For the glass, 1 - (1 - 0.5) = 0.5 and 0.5 / 0.5 = 1, so white at half
    // alpha. For the last case, 1 - (0.8 - 0) = 0.2 and blue is 0.2 / 0.2 = 1.
    for (const Case& c : {Case{{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}},              // solid red
                          Case{{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},              // nothing but the backdrop
                          Case{{0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}, {1, 1, 1, 0.5f}},  // half-clear white glass
                          Case{{0, 0, 0.2f, 1}, {0.8f, 0.8f, 1, 1}, {0, 0, 1, 0.2f}}}) {
        Bitmap black(1, 1, c.overBlack), white(1, 1, c.overWhite);
        const Color got = WithoutBackdrop(black, white).At(0, 0).ToColor();
        EXPECT_NEAR(got.a, c.expected.a, 0.01f);
        // At alpha zero there is no colour to recover, since it would mean dividing by zero, so
        // only alpha is compared.
        if (c.expected.a > 0) {
            EXPECT_NEAR(got.r, c.expected.r, 0.02f);
            EXPECT_NEAR(got.b, c.expected.b, 0.02f);
        }
    }
    // The level-of-detail tail is dropped from the file name, and a name without one comes back
    // unchanged.
    EXPECT_EQ(RimTransparentCaptureSave::FileNameOf("Rim_05_LOD_0"), "Rim_05");
    EXPECT_EQ(RimTransparentCaptureSave::FileNameOf("Rim_05"), "Rim_05");
}

TEST(FrameRateOverlayTest, ReadingsFollowTheModeAndTheSwitches) {
    FrameRateOverlay::SetMode(FrameRateOverlay::Mode::Off);
    // Counted while off, this frame must also leave no trace in the averages below.
    FrameRateOverlay::CountFrame(0.02);
    EXPECT_EQ(FrameRateOverlay::Text(), "") << "off measures nothing";

    FrameRateOverlay::SetMode(FrameRateOverlay::Mode::Foreground);
    // Fifteen frames of 0.02 s and fifteen of 0.04 s take 0.9 s, so the average is 30 / 0.9 =
    // 33.3. It is not the mean of the two rates, which would be 37.5. The last frame, i = 29, is a
    // long one, hence the current reading of 1 / 0.04 = 25.
    for (int i = 0; i < 30; ++i) FrameRateOverlay::CountFrame(i % 2 ? 0.04 : 0.02);
    EXPECT_EQ(FrameRateOverlay::Text(), "FPS 25.0\nAVG 33.3\nMIN 25.0  MAX 50.0");
    FrameRateOverlay::SetReading(FrameRateOverlay::Reading::RealTime, false);
    FrameRateOverlay::SetReading(FrameRateOverlay::Reading::MinimumMaximum, false);
    EXPECT_EQ(FrameRateOverlay::Text(), "AVG 33.3");
    // A length of zero would give an endless rate, and a negative one would shorten the total time
    // behind the average.
    FrameRateOverlay::CountFrame(0);
    FrameRateOverlay::CountFrame(-1);
    EXPECT_EQ(FrameRateOverlay::Text(), "AVG 33.3") << "frames of no length are not counted";
    // The overlay is used through static calls and this test has no fixture, so its mode and
    // switches would otherwise carry over into later tests.
    ResetPerRunState();
}

/// The game in a debug build, from the menu into one of the test scenes.
class TestScenesTest : public GameTest {
protected:
    // Debug is set before the boot, so the game starts up as a debug build. A failed ASSERT in
    // here leaves only this method, and the calling test goes on to its next line.
    void Open(const std::string& scene) {
        Build::SetDebug(true);
        BootToMenu();
        Scenes::Load(scene);
        ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }));
        RunFrames(2);
    }
    template <typename T>
    static T& The() {
        T* found = AllObjects().FindInChildren<T>();
        // ASSERT cannot be used in a function that returns a value, so a missing component ends
        // the test by an exception.
        if (!found) throw std::runtime_error("missing");
        return *found;
    }
    /// Until the text has something new.
    bool AnswerArrives(const std::string& answer) {
        // Any text counts as new, so the caller must clear it before asking; a leftover answer
        // would end the wait at once. The string is taken by reference because it changes while
        // frames run.
        return RunUntil([&] { return !answer.empty(); }, 2);
    }
};

TEST_F(TestScenesTest, TheConsentScreenReadsWhatItPostedEvenForIdsThatAreNoPath) {
    Open("Consent Test");
    auto& test = The<ConsentTest>();
    // Unencoded, the slash would add a path part and the question mark would begin a query.
    const std::string strangeId = "dev/ice 7?";
    bool recorded = false;
    BackendClient::Get().RecordConsent(Settings::Get().consentKey,
                                       {{"subject", {{"id", strangeId}, {"verified", false}}},
                                        {"legal_notices", {{{"identifier", "privacy_policy"}}}},
                                        {"preferences", {{"consent", true}}}},
                                       [&](const auto& answer) { recorded = answer.Ok(); });
    // The flag turns true only for a good answer, so a refused record fails here instead of
    // confusing the reads below.
    ASSERT_TRUE(RunUntil([&] { return recorded; }, 2));

    // Pairs an input field with the method that reads it, so that one loop can fill in and ask for
    // four different things.
    struct Read {
        Ref<InputField> ConsentTest::*field;
        void (ConsentTest::*read)();
        std::string id;
        std::string expected;
    };
    for (const Read& read :
         {Read{&ConsentTest::subjectIdText, &ConsentTest::GetSubjectData, strangeId, "\"id\":\"dev/ice 7?\""},
          Read{&ConsentTest::consentIdText, &ConsentTest::GetConsentData, "1", "\"consent\":true"},
          Read{&ConsentTest::privacyVersionIdText, &ConsentTest::GetLegalNoticeData, "1.0", "\"version\":\"1.0\""},
          Read{&ConsentTest::privacyVersionIdText, &ConsentTest::GetLegalNoticeData, "2.0",
               "no such privacy-policy version"}}) {
        SCOPED_TRACE(read.id);
        test.lastAnswer.clear();
        (test.*read.field)->SetText(read.id);
        (test.*read.read)();
        ASSERT_TRUE(AnswerArrives(test.lastAnswer));
        EXPECT_THAT(test.lastAnswer, testing::HasSubstr(read.expected));
    }
    // This is still the answer to the loop's last case, version 2.0, which was refused.
    EXPECT_THAT(test.lastAnswer, testing::Not(testing::HasSubstr("Data Submitted")));
    test.lastAnswer.clear();
    // The subject field still holds the strange id, because the later cases wrote to the other two
    // fields.
    test.GetSubjectData();
    ASSERT_TRUE(AnswerArrives(test.lastAnswer));
    EXPECT_THAT(test.lastAnswer, testing::StartsWith("Data Submitted"));

    // The screen's own record is for a subject of its own.
    test.lastAnswer.clear();
    FindObject("Canvas/Window/Body/Posts/Post Refused")->Get<Button>().onClick.Invoke();
    ASSERT_TRUE(AnswerArrives(test.lastAnswer));
    EXPECT_THAT(test.lastAnswer, testing::HasSubstr("\"consent\":false"));
    EXPECT_EQ(test.consentData["subject"]["id"], Device::Get().id + "A");
    test.lastAnswer.clear();
    // Updates the subject that the refused post has just created, so the post must have been
    // answered first.
    test.UpdateSubject(Device::Get().id + "A");
    ASSERT_TRUE(AnswerArrives(test.lastAnswer));
    EXPECT_THAT(test.lastAnswer, testing::HasSubstr("\"updated\":true"));
}

TEST_F(TestScenesTest, TheConsentServiceTakesNoPathThatIsNotEncoded) {
    Open("Consent Test");
    // Empty means no answer yet, which keeps a call that is still waiting apart from one that has
    // failed.
    std::optional<BackendResult<nlohmann::json>> answer;
    BackendClient::Get().CallConsentService(Settings::Get().consentKey, "GET", "/subjects/dev/ice", nullptr,
                                            [&](const auto& got) { answer = got; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 2));
    EXPECT_FALSE(answer->Ok());
    // Without this the next wait would end at once on the first call's answer.
    answer.reset();
    BackendClient::Get().CallConsentService(Settings::Get().consentKey, "GET", "/subjects/bad%2", nullptr,
                                            [&](const auto& got) { answer = got; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 2));
    EXPECT_FALSE(answer->Ok()) << "a broken escape";
}

TEST_F(TestScenesTest, TheBackendScreenPutsAScoreOnTheBoardAndFindsIt) {
    Open("Backend Test");
    auto& test = The<Backend_TEST>();
    // The result is not asserted: if the login does not come within the limit, the test goes on
    // and the answers below decide.
    RunUntil([] { return BackendClient::Get().IsLoggedIn(); }, 3);
    test.SendToLeaderboard(1234);
    ASSERT_TRUE(AnswerArrives(test.lastAnswer));
    EXPECT_EQ(test.lastAnswer, "Sent 1234 to Best Score Totals");
    test.lastAnswer.clear();
    test.GetLeaderboardAroundPlayer();
    ASSERT_TRUE(AnswerArrives(test.lastAnswer));
    // The pattern must match the whole text, so the answer has to begin with first place and end
    // with the score just sent.
    EXPECT_THAT(test.lastAnswer, testing::MatchesRegex("#1 .* 1234"));
}

TEST_F(TestScenesTest, TheSignInDemonstrationWaitsForItsAnswer) {
    Open("Sign In Demo");
    auto& gui = The<MainGui>();
    // A reference to the live label, so the later checks read whatever it shows by then.
    const Label& status = *gui.statusText;
    EXPECT_EQ(status.text, "Ready.");
    PlayerSignIn::SetRefusing(true);
    gui.Press();
    RunFrames(1);
    EXPECT_EQ(status.text, "Authentication failed.");
    PlayerSignIn::SetRefusing(false);
    PlayerSignIn::SetHasPicture(false);
    // A tap asks in one frame, and the answer comes in the next.
    const Vec2 button = gui.button->Get<RectTransform>().WorldRect().Center();
    // This goes through real touch input instead of Press, with the finger down in one frame and
    // up in the next, so the button's own tap handling is covered too.
    Input::Get().PushTouch(0, TouchPhase::Began, button);
    RunFrames(1);
    Input::Get().PushTouch(0, TouchPhase::Ended, button);
    RunFrames(1);
    EXPECT_EQ(status.text, "Authenticating...");
    EXPECT_FALSE(gui.button->IsActive()) << "nothing but the status while it waits";
    RunFrames(1);
    EXPECT_EQ(gui.buttonText->text, "Sign Out");
    EXPECT_THAT(PlayerSignIn::UserName(), testing::StartsWith("Player "));
    EXPECT_TRUE(gui.noPicture->object.IsActive());
    EXPECT_FALSE(gui.picture->object.IsActive());
    gui.Press();
    EXPECT_EQ(gui.mStatusText, "Signing out.");
    EXPECT_TRUE(PlayerSignIn::IsSignedIn()) << "signing out is only said";
}

TEST_F(TestScenesTest, TheTrackLauncherStartsTheTrackPressed) {
    Open("Track Launcher");
    const std::vector<LoadSceneDemo*> demos = AllObjects().FindAllInChildren<LoadSceneDemo>();
    ASSERT_EQ(demos.size(), 17u) << "every layout with a quick-play track";
    // Copied out before the press, so that nothing after the scene change has to go through the
    // launcher's components.
    Track_SO* const wanted = demos.back()->track;
    // Set to the wrong value on purpose, so the check below shows that the launcher clears it.
    GameManager::Instance->isMultiplayer = true;
    demos.back()->object.Child("Button").Get<Button>().onClick.Invoke();
    ASSERT_TRUE(RunUntilScene(wanted->SceneName()));
    EXPECT_FALSE(GameManager::Instance->isMultiplayer);
    EXPECT_EQ(GameManager::Instance->selectedTrack_SO, wanted);
}

TEST_F(TestScenesTest, TheFrameRateCountersCountTheFrames) {
    Open("Frame Rates");
    RunFor(1);
    // The test clock runs in equal frames of 1/45 s, which is why the average, the lowest and the
    // highest rate are all 45.
    EXPECT_EQ(FindObject("Canvas/Window/Body/Counter/FPS2")->Get<Label>().text, "FPS - 45.00");
    EXPECT_EQ(FrameRateOverlay::GetMode(), FrameRateOverlay::Mode::Background);
    EXPECT_EQ(FrameRateOverlay::Text(), "AVG 45.0");
    // The scene starts with the average alone; this button switches the second line on.
    FindObject("Canvas/Window/Body/Readings/MIN MAX")->Get<Button>().onClick.Invoke();
    EXPECT_EQ(FrameRateOverlay::Text(), "AVG 45.0\nMIN 45.0  MAX 45.0");
}

TEST_F(TestScenesTest, TheRimToolWritesEachRimWithAClearBackground) {
    // Capturing reads drawn pixels, so the display is there before the scene opens, and it
    // outlives the captures.
    OffscreenDisplay display;
    Open("Rim Capture");
    auto& capture = The<RimTransparentCaptureSave>();
    ASSERT_EQ(capture.rimTransforms.size(), 12u);
    capture.outputFolder = dataDir.Path() / "rims";
    Input::Get().PushKey(Key::C, true);
    RunFrames(1);
    Input::Get().PushKey(Key::C, false);
    // With the frame of the key press that makes 16 frames for 12 rims, so a tool that needed two
    // frames a rim, 24 in all, would fail the file checks.
    RunFrames(15);
    for (const Ref<SceneObject>& rim : capture.rimTransforms) {
        EXPECT_TRUE(
            std::filesystem::exists(capture.outputFolder / (RimTransparentCaptureSave::FileNameOf(rim->name) + ".png")))
            << rim->name;
    }
    EXPECT_EQ(capture.activeRimName, capture.rimTransforms.back()->name);
    int shown = 0;
    // IsActive adds 0 or 1, so the sum is the number of rims left showing.
    for (const Ref<SceneObject>& rim : capture.rimTransforms) shown += rim->IsActive();
    EXPECT_EQ(shown, 1) << "each is captured alone";
    ASSERT_TRUE(capture.capturedImage);
    const Bitmap& picture = *capture.capturedImage;
    EXPECT_EQ(picture.At(0, 0).a, 0) << "the corner is backdrop";
    EXPECT_EQ(picture.At(picture.width / 2, picture.height / 2).a, 255) << "the hub is solid";
    // S drops the captured image, and the picture reference above must not be used after this.
    Input::Get().PushKey(Key::S, true);
    RunFrames(1);
    EXPECT_FALSE(capture.capturedImage);
}

TEST_F(TestScenesTest, TheProvingGroundHandsTheTelemetryToTheCarInControl) {
    Open("Proving Ground");
    auto& manager = The<VehicleManager>();
    auto& telemetry = The<VehicleTelemetry>();
    ASSERT_EQ(manager.vehicles.size(), 2u);
    RunFrames(1);
    EXPECT_EQ(telemetry.target.Get(), manager.vehicles[0].Get());
    const SceneObject& wanderer = *FindObject("Halcyon");
    // A copy, not a reference, so it keeps the starting place while the car drives on.
    const Vec3 start = wanderer.transform.Position();
    FindObject("Canvas/Next Car")->Get<Button>().onClick.Invoke();
    RunFor(6);
    EXPECT_EQ(telemetry.target.Get(), manager.vehicles[1].Get());
    EXPECT_FALSE(telemetry.Text().empty());
    EXPECT_GT(Length(wanderer.transform.Position() - start), 1) << "the random driver went somewhere";
}

TEST_F(TestScenesTest, TheMaterialDemonstrationRebuildsForEachInput) {
    Open("Material Demo");
    auto& manager = The<Manager>();
    ProceduralMaterial& material = *manager.proceduralMat;
    EXPECT_EQ(material.cacheLimit, 0);
    // Counted from here, so rebuilds made while the scene was starting do not matter.
    const int rebuilds = material.rebuilds;
    Slider& scale = FindObject("Canvas/Controls/Inputs/Scale")->Get<Slider>();
    EXPECT_FLOAT_EQ(scale.Value(), material.floats["Scale"]) << "sliders start at the material's values";
    scale.SetValue(8);
    EXPECT_FLOAT_EQ(material.floats["Scale"], 8);
    manager.ChangeCloth("Pattern,2");
    EXPECT_EQ(material.textures["Pattern"], manager.clothTextures[2]);
    // An index with no cloth behind it, no index at all, and one that is not a number: each leaves
    // the texture alone and causes no rebuild.
    for (const char* ignored : {"Pattern,9", "Pattern", "Pattern,x"}) manager.ChangeCloth(ignored);
    EXPECT_EQ(material.textures["Pattern"], manager.clothTextures[2]);
    // The number is a hue around the colour circle, and a third of the way round is pure green.
    manager.ChangeColor(*FindObject("Canvas/Controls/Inputs/Base"), 1.0f / 3);
    EXPECT_EQ(material.colors["Base"], Color(0, 1, 0, 1));
    // One rebuild each for the scale, the cloth and the colour, and none for the three ignored
    // texts.
    EXPECT_EQ(material.rebuilds, rebuilds + 3);

    manager.MatchLightRotationToggle();
    // Matching works by making the light a child of the camera, so it turns along; the second
    // toggle leaves it without a parent.
    EXPECT_EQ(manager.directionalLight->Parent(), &manager.mainCamera->object);
    RunFrames(1);
    manager.MatchLightRotationToggle();
    EXPECT_EQ(manager.directionalLight->Parent(), nullptr);
    manager.SkyToggle();
    EXPECT_TRUE(manager.skyboxCamera->background.has_value());
    manager.SkyToggle();
    EXPECT_FALSE(manager.skyboxCamera->background.has_value());
}

TEST_F(TestScenesTest, ALaunchWithATestSceneBootsTheGameFirst) {
    Build::SetDebug(true);
    Launch();
    // The first application is gone before the next is built with a first scene of its own.
    application.reset();
    Build::SetDebug(true);
    application.emplace(ApplicationOptions{
        .platform = {.dataDir = dataDir.Path(), .virtualClock = DateTime::Parse(clock), .opensLinks = false},
        .firstScene = "Frame Rates"});
    // The limit is longer than elsewhere because a whole boot comes before the scene.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Frame Rates"; }, 20));
    EXPECT_TRUE(GameManager::Instance) << "the game's managers came first";
}

}  // namespace
}  // namespace polvera
