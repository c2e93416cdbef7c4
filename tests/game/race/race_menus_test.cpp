/*
 * Checks what the buttons of a race do to the game: pausing, resuming, restarting, going home and
 * switching the camera. A small scene with the race canvas and a car is registered and loaded
 * through the game, then buttons are invoked directly and the effects are read from the game
 * state, time scale, engine flag, tyre balance and active scene. The cost and the warnings depend
 * on where a restart comes from and on whether the track belongs to a career, so the tests choose
 * the track first and start the race with it.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/state/state_machine_in_game.h"
#include "game/race/ui/race_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/race/pause_menu.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// A race scene that holds only the race canvas with its buttons and pause menu, and a car whose engine is heard.
class RaceMenus : public FlowTest {
protected:
    void StartRace(Track_SO& track) {
        Scenes::Register(track.SceneName(), {.build = [this](SceneBuilder& scene) {
                             // Counts how often the scene is built. Comparing the count before and
                             // after an action shows whether the race was reloaded, even though
                             // the scene keeps its name.
                             ++builds;
                             kit::AddEventSystem(scene);
                             SceneObject& canvas = kit::AddScreen(scene, "Canvas 2D");
                             // The settings test fetches the canvas by this tag to close the
                             // settings.
                             canvas.tag = "MenuCanvas2D";
                             AddPauseMenu(canvas);
                             SceneObject& car = scene.Add("Car");
                             car.tag = "Player";
                             car.Add<CarEngineSoundDriver>().engineName = "Kestrel";
                         }});
        Game().selectedTrack_SO = &track;
        Game().LoadLevel(0);
        AwaitArrival();
        RunFrames(2);
    }

    // Invokes the handler itself, with no pointer or event system involved.
    static void Press(std::string_view path) { GetObject(path).Get<Button>().onClick.Invoke(); }
    /// As a player does, who sees the menu come up before pressing in it.
    void Pause() {
        Press("Race Buttons/Pause Button");
        RunFrames(1);
    }
    // A hidden panel is not found, so this tells shown from hidden and not merely whether the
    // panel exists.
    static bool IsShown(std::string_view path) { return FindObject(path) != nullptr; }
    static bool IsEngineRunning() { return GetWithTag("Player").Get<CarEngineSoundDriver>().EngineRunning; }
    static bool IsSettingsShown() { return Game().gameSettings->object.IsActiveSelf(); }
    static int Tyres() { return GameProgress::Instance->Balance(CurrencyInGame::Tire); }
    static void SetTyres(int tyres) {
        // Writes the balance directly, so no purchase or reward logic takes part. The key must
        // already exist, because at() throws otherwise.
        GameProgress::Instance->allData.currencyAndValuesDict.at(CurrencyInGame::Tire) = tyres;
    }
    static InGameButtons& RaceButtons() { return GetObject("Race Buttons").Get<InGameButtons>(); }

    /// A quick-play track whose start costs tyres.
    static Track_SO& PaidTrack() {
        for (Track_SO& track : Database::Instance->allTracks) {
            if (track.TiresNeededForTrack() > 0) return track;
        }
        // Fails loudly: with a free track the tests about tyres would pass without showing
        // anything.
        throw std::logic_error("no track costs tyres");
    }
    static Track_Career_SO& CareerTrack() { return Database::Instance->allCareerSeasons[0].careerTracks[0]; }

    int builds = 0;
};

TEST_F(RaceMenus, TheRaceStartsUnpausedAndThePauseMenuStopsItUntilResumed) {
    StartRace(PaidTrack());
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_FALSE(IsShown("Pause Panel"));
    EXPECT_TRUE(IsEngineRunning());

    Press("Race Buttons/Pause Button");
    EXPECT_TRUE(Game().GamePaused());
    // A bound rather than an exact zero, since a pause only has to bring time practically to a
    // stand.
    EXPECT_LT(Time::Scale(), 0.001f);
    EXPECT_TRUE(IsShown("Pause Panel"));
    EXPECT_FALSE(IsEngineRunning());

    // The settings take the place of the menu and give it back when closed through the canvas's
    // state machine. The race stays paused throughout, so closing them must not act like resuming.
    GetObject("Pause Panel").Get<PauseButtons>().ShowSettings();
    EXPECT_FALSE(IsShown("Pause Panel"));
    EXPECT_TRUE(IsSettingsShown());
    EXPECT_TRUE(Game().GamePaused()) << "the settings keep the race paused";
    GetWithTag("MenuCanvas2D").Get<StateMachine_InGame>().ShowSettingsPanel(false);
    EXPECT_TRUE(IsShown("Pause Panel"));
    EXPECT_FALSE(IsSettingsShown());
    EXPECT_TRUE(Game().GamePaused());

    Press("Pause Panel/Window/Resume Button");
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("Pause Panel"));
    EXPECT_TRUE(IsEngineRunning());

    // The back key resumes as well.
    Press("Race Buttons/Pause Button");
    EventManager::BackButtonClicked();
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_FALSE(IsShown("Pause Panel"));
}

TEST_F(RaceMenus, AnOnlineRaceShowsThePauseMenuButGoesOn) {
    // Set before the race starts, so that the race is online from its first frame. The menu still
    // shows and the engine still falls silent; what differs is that time runs on.
    Game().isMultiplayer = true;
    StartRace(Database::Instance->allTracks[0]);
    Pause();
    EXPECT_TRUE(IsShown("Pause Panel"));
    EXPECT_FALSE(IsEngineRunning());
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceMenus, ARestartFromTheResultCostsTheTracksTyresAndIsRefusedWithoutThem) {
    std::vector<PopUpType> popups;
    EventManager::OnShowPopUp.Add(this, [&](PopUpType type, const PopUpArguments&) { popups.push_back(type); });
    Track_SO& track = PaidTrack();
    const int cost = track.TiresNeededForTrack();
    struct Case {
        int isMechanic, tyres;
        bool reloads;
        int tyresAfter;
    };
    // With a cost of 5 the cases would be: 4 tyres are refused and stay 4, 7 tyres reload and
    // leave 2, and with the mechanic 0 tyres are enough and stay 0.
    for (const Case& c : {Case{0, cost - 1, false, cost - 1}, Case{0, cost + 2, true, 2}, Case{1, 0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "mechanic " << c.isMechanic << ", tyres " << c.tyres);
        StartRace(track);
        GameProgress::Instance->SetMechanic(c.isMechanic);
        SetTyres(c.tyres);
        // Balance, popups and build count are settled after the start, so that nothing the start
        // itself did is counted as an effect of the restart.
        popups.clear();
        const int buildsBefore = builds;
        RaceButtons().RestartButtonAction();
        AwaitArrival();
        EXPECT_EQ(builds - buildsBefore, c.reloads ? 1 : 0);
        EXPECT_EQ(Tyres(), c.tyresAfter);
        EXPECT_EQ(popups, c.reloads ? std::vector<PopUpType>{} : std::vector{PopUpType::InsufficientTire});
    }
}

TEST_F(RaceMenus, InQuickPlayRestartAndHomeActAtOnceAndCostNothing) {
    StartRace(PaidTrack());
    // No tyres at all, on a track that costs some: unlike the restart from the result, the one in
    // the pause menu must neither refuse nor charge.
    SetTyres(0);
    Pause();
    const int buildsBefore = builds;
    Press("Pause Panel/Window/Restart Button");
    AwaitArrival();
    EXPECT_EQ(builds, buildsBefore + 1);
    EXPECT_EQ(Tyres(), 0);
    RunFrames(2);
    EXPECT_FALSE(Game().GamePaused()) << "the reloaded race starts unpaused";

    Pause();
    Press("Pause Panel/Window/Home Button");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == GameManager::kMenuScene; }));
    // Leaving from a pause must restore the time scale, or the menu scene would come up nearly
    // frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceMenus, LeavingACareerRaceAsksFirstAndKeepsNoneOfItsChallenges) {
    Track_Career_SO& track = CareerTrack();
    for (const char* button : {"Home Button", "Restart Button"}) {
        SCOPED_TRACE(button);
        StartRace(track);
        // Set anew in each pass, because the track outlives the scene and the first pass leaves
        // challenge 0 locked. The two statuses stand for a challenge won in this race and one kept
        // from before.
        track.SetStatusOfChallange(0, LockStatus::UnlockedAndNotSeen);
        track.SetStatusOfChallange(1, LockStatus::Unlocked);
        Pause();
        PauseButtons& menu = GetObject("Pause Panel").Get<PauseButtons>();
        const int buildsBefore = builds;

        Press(fmt::format("Pause Panel/Window/{}", button));
        EXPECT_TRUE(IsShown("Warning Panel"));
        Press("Warning Panel/Window/Cancel Button");
        EXPECT_FALSE(IsShown("Warning Panel"));
        // Cancelling has to forget the wanted action as well as hide the panel, and it leaves the
        // challenges as they were.
        EXPECT_EQ(menu.WantedActionState(), PauseButtons::WantedAction::None);
        EXPECT_EQ(track.GetStatusOfChallange(0), LockStatus::UnlockedAndNotSeen);

        Press(fmt::format("Pause Panel/Window/{}", button));
        Press("Warning Panel/Window/Confirm Button");
        AwaitArrival();
        // Confirming locks the unseen challenge again. This happens for a restart as much as for
        // going home, since both abandon the race.
        EXPECT_EQ(track.GetStatusOfChallange(0), LockStatus::Locked);
        EXPECT_EQ(track.GetStatusOfChallange(1), LockStatus::Unlocked) << "what a finished race won stays";
        // Compared as text; comparing the two plain pointers would compare addresses.
        if (std::string_view(button) == "Home Button") {
            EXPECT_EQ(Scenes::ActiveName(), GameManager::kMenuScene);
        } else {
            EXPECT_EQ(builds, buildsBefore + 1);
        }
    }
}

TEST_F(RaceMenus, TheChallengesShowInThePauseMenuOfACareerRaceOnly) {
    // The quick-play pass shows that the panel is hidden there, and the career pass that it comes
    // back. The warning stays hidden in both, since it waits for a button.
    for (const bool isCareer : {false, true}) {
        StartRace(isCareer ? static_cast<Track_SO&>(CareerTrack()) : PaidTrack());
        Pause();
        EXPECT_EQ(IsShown("Pause Panel/Window/Challenges Panel"), isCareer);
        EXPECT_FALSE(IsShown("Warning Panel"));
    }
}

TEST_F(RaceMenus, TheCameraButtonSwitchesBetweenTheFollowViewAndTheCockpit) {
    StartRace(PaidTrack());
    SceneObject& rig = CreateObject("Camera Controller");
    auto& controller = rig.Add<VehicleCameraController>();
    // Disabled, so that the mode changes through the button alone and the bare rig does not have
    // to steer a camera.
    controller.SetEnabled(false);
    rig.AddChild("Main Camera").tag = "MainCamera";
    using enum VehicleCameraController::Mode;
    // Not a cycle through the modes: the follow view leads to the attached one, and the three
    // others tried here lead back to the follow view.
    for (const auto& [from, to] : {std::pair{SmoothFollow, AttachTo},
                                   {AttachTo, SmoothFollow},
                                   {MouseOrbit, SmoothFollow},
                                   {LookAt, SmoothFollow}}) {
        controller.mode = from;
        Press("Race Buttons/Camera Button");
        EXPECT_EQ(controller.mode, to);
    }
}

}  // namespace
}  // namespace polvera
