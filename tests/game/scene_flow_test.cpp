/*
 * Drives the game through its scene changes and checks what happens around them: the launch, the
 * loading panel, the start of a race and the way back to the menu. Launching tests call Launch
 * themselves, while SceneFlow tests start with the game already running. A load is often split in
 * two, begun by LoadRace or LoadMainMenu and carried on by AwaitArrival or RunUntilScene, so that
 * a test can inspect or change things in between. The game object, the saved values and the event
 * counters outlive the scenes, and many expectations rest on that.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/ui/label.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/daily_track/daily_track_timer.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/career_seasons_list_manager.h"
#include "game/online/consent/gdpr_consent.h"
#include "game/online/live_ops_manager.h"
#include "platform/channel.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using SceneFlow = FlowTest;
using Launching = GameTest;

Track_SO& QuickTrack(int index = 0) {
    return Database::Instance->allTracks.at(index);
}

// Looks the menu up on each call, because a scene load replaces it; a reference taken before a
// load must not be used after it.
StateMachine_MainMenu& MenuInScene() {
    return GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>();
}

TEST_F(Launching, TheMenuWaitsForTheConsentCheckAndOpensAtHome) {
    Launch();
    SaveManager::SaveUserEUState(EUState::EU);
    Tracked listener;
    // Acts as soon as the first scene has loaded, early enough to stop the consent check from
    // finishing. The five seconds below then show that the panel waits for the check and not for a
    // timer.
    Scenes::OnSceneLoaded().Add(&listener, [] {
        if (GameManager::IsFirstScene()) GDPR_Consent_Quarlex::Instance->SetEnabled(false);  // so that it never ends
    });
    RunFor(0.45);
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    RunFor(5);
    ASSERT_EQ(Scenes::ActiveName(), "First Scene");
    EXPECT_TRUE(GameManager::Instance->IsLoadingPanelShown());

    // Ends the wait by hand. The player is stored as being in the EU and has given no answer, so
    // the adverts see subjectToGDPR as true and userConsent as false.
    GDPR_Consent_Quarlex::Instance->isGDPRCheckEnded = true;
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(DeviceStore().GetInt("isLanguageSet"), 1);
    EXPECT_FALSE(AdsManager::Instance->userConsent);
    EXPECT_TRUE(AdsManager::Instance->subjectToGDPR);
    EXPECT_EQ(MenuInScene().currentState, MainMenuStates::MainMenu);
    EXPECT_FALSE(StateActionManager::Instance->IsListActive());
    EXPECT_EQ(Time::TargetFrameRate(), 45);
    // ElementsAre compares the whole list, so a second message sent during the launch would fail
    // here.
    EXPECT_THAT(Channel::Get().Sent(),
                testing::ElementsAre(ChannelMessage{ChannelMessage::Kind::ProgressEvent, "Scene_Stage_GameMain"}));
}

TEST_F(Launching, ANewPlayerPicksALanguageOnOnePageThatLeadsOnToTheMenu) {
    // Has to come before Launch, so that it is in force when the game starts.
    asksForLanguage = true;
    Launch();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance && !GameManager::Instance->IsLoadingPanelShown(); }));
    EXPECT_EQ(Scenes::ActiveName(), "First Scene");
    GameSettings& panel = *GameManager::Instance->gameSettings;
    LanguageManager& languages = *panel.languageManager;
    ASSERT_TRUE(languages.object.IsActive());
    EXPECT_FALSE(panel.settingsPanel->IsActiveSelf());
    EXPECT_FALSE(languages.backButton->IsActiveSelf());
    EXPECT_FALSE(DeviceStore().Has("isLanguageSet"));
    // Picking es, en and es again changes the caption in both directions. The state stays
    // FirstTime even for English, since there is no confirmed language yet to compare a pick with.
    for (const auto& [code, caption] : {std::pair{"es", "Siguiente"}, {"en", "Next"}, {"es", "Siguiente"}}) {
        languages.togglesAndLangsDict.at(code)->SetOn(true);
        EXPECT_EQ(languages.langSelectState, LangSelectState::FirstTime);
        EXPECT_EQ(languages.confirmationButton->okText->text, caption);
    }
    EventManager::BackButtonClicked();  // there is no way back
    EXPECT_TRUE(languages.object.IsActive());

    // Up to here no language choice has been stored. This call records it, switches the texts and
    // lets the launch go on to the menu.
    languages.SaveLanguageAndExit();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(DeviceStore().GetInt("isLanguageSet"), 1);
    EXPECT_EQ(GetObject("Play Button/Text").Get<Label>().text, "Jugar");
    EXPECT_FALSE(languages.isFirstTime);

    Launch();  // the next launch goes straight on
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage()->code, "es");
}

TEST_F(Launching, ThePictureIsSizedForTheTierAndTheScreen) {
    // Each row gives a screen width and the picture width in pixels for tiers 0 to 3. The picture
    // does not grow wider than the screen: tier 3 drops from 1920 to 1280 on the second screen,
    // and on the third both tier 2 and tier 3 end at 1184.
    const std::pair<int, std::array<int, 4>> cases[] = {
        {2340, {1024, 1152, 1280, 1920}}, {1280, {1024, 1152, 1280, 1280}}, {1184, {1065, 1124, 1184, 1184}}};
    for (const auto& [screenWidth, widths] : cases) {
        Launch();
        Screen::Resize(screenWidth, 720);
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        for (int tier = 0; tier <= 4; ++tier) {  // 4 is no tier, and changes nothing
            SaveManager::SaveQualitySetting(tier);
            GameSettingsManager::Instance->SetResolution();
            // The scale is a fraction of the screen width, so 1024 pixels on a 2340 screen mean
            // about 0.438. Tier 4 is held against the width that tier 3 left in the pass before.
            EXPECT_NEAR(Quality::Current().renderScale * float(screenWidth), widths[std::min(tier, 3)], 0.01);
        }
    }
}

TEST_F(SceneFlow, TheLoadingPanelWaitsForBothThePlayersCarAndPermission) {
    for (const bool carComesFirst : {true, false}) {
        Race(QuickTrack());
        // Each pass grants just one of the two conditions: first the player's car without
        // permission, then permission with only a rival's car, which must not count as the
        // player's.
        Game().loadingPanelIsReadyToBeHidden = !carComesFirst;
        AddCar(carComesFirst ? "Player" : "Rival");
        RunFor(1);
        EXPECT_TRUE(Game().IsLoadingPanelShown());
        EXPECT_FALSE(PromotionManager::Instance->MayShowPopUps());

        // Supplies the missing half. AddCar returns nothing, and a conditional with one void arm
        // needs the other to be void as well, hence the cast.
        carComesFirst ? void(Game().loadingPanelIsReadyToBeHidden = true) : AddCar("Player");
        RunFrames(2);
        EXPECT_FALSE(Game().IsLoadingPanelShown());
        EXPECT_TRUE(PromotionManager::Instance->MayShowPopUps());
    }
}

TEST_F(SceneFlow, OnlyARaceIsIntroducedByATipAndTheOldSceneTakesNoInput) {
    const LoadingPanel& panel = *Game().loadingPanel;
    LoadRace(QuickTrack(1));
    const RaceTypeInfo& type = GameConstants::Instance->raceTypeDict.at(QuickTrack(1).track.raceType);
    EXPECT_TRUE(panel.gameTypeTipPanel->IsActive());
    EXPECT_EQ(panel.gameTypeTip_HeaderText->text, Localized(type.name));
    EXPECT_EQ(panel.gameTypeTip_InfoText->text, Localized(type.info));
    // The race scene has not arrived yet, but the EventSystem is already gone, so a tap can no
    // longer reach the menu's buttons while it is being left.
    EXPECT_EQ(FindObject("EventSystem"), nullptr);

    AwaitArrival();
    Game().LoadMainMenu();
    EXPECT_TRUE(Game().IsLoadingPanelShown());
    EXPECT_FALSE(panel.gameTypeTipPanel->IsActive());
}

TEST_F(SceneFlow, ARaceLoadsWhetherOrNotTheChannelAcceptsTheHook) {
    int racesLoaded = 0;
    EventManager::OnRaceLoaded.Add(this, [&] { ++racesLoaded; });
    for (const bool accepts : {true, false}) {
        Channel::Get().accepts = accepts;
        Race(QuickTrack());
        // Progress reaches 1 only if the channel takes the hook. A refusal leaves it at 0, yet the
        // race must still get to InGame.
        EXPECT_EQ(LoadingProgress(), accepts ? 1 : 0);
        EXPECT_EQ(Game().GetSceneState(), SceneState::InGame);
    }
    EXPECT_EQ(racesLoaded, 2);
    Game().LoadMainMenu();
    EXPECT_TRUE(RunUntilScene("MainMenu"));
    // Two hooks for two races mean that the refused one was sent as well and that the load of the
    // menu added none.
    EXPECT_EQ(std::ranges::count(Channel::Get().Sent(), ChannelMessage{ChannelMessage::Kind::LoadingHook, "113"}), 2);
}

TEST_F(SceneFlow, OnASpecialDayTheMenuStartsOnceItsDecorationsHaveArrived) {
    // Registers a tiny scene whose single object tells whether the decorations have been loaded.
    Scenes::Register("Halloween", {.build = [](SceneBuilder& scene) { scene.Add("Pumpkins"); }});
    LiveOpsManager::Instance->SetSpecialDayStatus({.isActive = true, .isEligible = true}, "Halloween");
    LiveOpsManager::Instance->specialDayFogValues.useThisFog = true;
    Game().isTutorialOn = true;  // keeps the queue, which holds the panel too, out of it
    Race(QuickTrack());
    RunFor(1);
    EXPECT_EQ(FindObject("Pumpkins"), nullptr);

    Game().LoadMainMenu();
    AwaitArrival();
    // Samples the gap between the arrival of the menu and that of its decorations. The menu is
    // already the active scene, but the state still reads InGame and the progress is held between
    // 0.9 and 1.
    RunFor(0.2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Game().GetSceneState(), SceneState::InGame);
    EXPECT_TRUE(Game().IsLoadingPanelShown());
    EXPECT_THAT(LoadingProgress(), testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));

    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_NE(FindObject("Pumpkins"), nullptr);
    EXPECT_EQ(MenuInScene().currentState, MainMenuStates::MainMenu);
    EXPECT_EQ(LoadingProgress(), 1);
    EXPECT_TRUE(Environment::Active()->fog.isOn);
}

TEST_F(SceneFlow, TheQueueRunsOnlyOnceARaceOutsideTheTutorialHasLoaded) {
    for (const bool isTutorial : {true, false}) {
        Game().isTutorialOn = isTutorial;
        Race(QuickTrack());
        // Raised only after the race has loaded, so it does not affect that race and merely gives
        // LoadMainMenu something to reset.
        Game().isMultiplayer = true;
        Game().LoadMainMenu();
        AwaitArrival();
        RunFor(0.9);
        EXPECT_EQ(StateActionManager::Instance->IsListActive(), !isTutorial);
        EXPECT_EQ(Game().IsLoadingPanelShown(), !isTutorial);
        EXPECT_EQ(Game().selectedTrack_SO, nullptr);
        EXPECT_FALSE(Game().isMultiplayer);
    }
    // Carries on from the second pass, whose queue was still running at 0.9 seconds. It has to end
    // by 1.1 and release the panel with it.
    RunFor(0.2);
    EXPECT_FALSE(StateActionManager::Instance->IsListActive());
    EXPECT_FALSE(Game().IsLoadingPanelShown());
}

TEST_F(SceneFlow, AfterACareerRaceTheSeasonListStaysUpOnlyWithNews) {
    using enum MainMenuStates;
    // The raced track belongs to the first season. News on the first or the second button keeps
    // the season list up, while news on the third alone does not, and the menu goes on to the
    // tracks.
    const std::pair<std::vector<bool>, MainMenuStates> cases[] = {{{false, false, true}, SelectSeasonTrack},
                                                                  {{true, false}, SelectSeason},
                                                                  {{false, true}, SelectSeason},
                                                                  {{false}, SelectSeasonTrack}};
    Track_Career_SO& track = Database::Instance->allCareerSeasons[0].careerTracks[0];
    for (const auto& [news, expected] : cases) {
        Race(track);
        Game().LoadMainMenu();
        AwaitArrival();
        // The list and the panels have to be added between the arrival and the menu's start,
        // because the menu picks its state during RunUntilScene below.
        StateMachine_MainMenu& menu = MenuInScene();
        auto& list = menu.object.AddChild("Seasons").Add<CareerSeasonsListManager>();
        for (const bool hasNews : news) {
            list.buttons.emplace_back(list.object.AddChild("Season").Add<SeasonButtonManager>())->dontSkipSeason =
                hasNews;
        }
        menu.statePanelsDict[SelectSeason] = I_Panel(list.object);
        menu.statePanelsDict[SelectSeasonTrack] = I_Panel(menu.object.AddChild("Tracks"));
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        EXPECT_EQ(menu.currentState, expected);
        // A career track stays selected after the return, unlike a quick one, which is reset to
        // null.
        EXPECT_EQ(Game().selectedTrack_SO, &track);
    }
    EXPECT_EQ(track.PlayCount(), std::ssize(cases));
}

TEST_F(SceneFlow, StartingARaceSavesTheChoiceAndCostsATyreUnlessRestartedOrWithTheMechanic) {
    int tyreEvents = 0;
    EventManager::OnTireSpend.Add(this, [&] { ++tyreEvents; });
    // The first pass has no mechanic: the start costs a tyre and the reload costs nothing. In the
    // second the mechanic makes the start free as well, so the same totals, one event and 9 tyres,
    // hold after both.
    for (const int isMechanic : {0, 1}) {
        GameProgress::Instance->SetMechanic(isMechanic);
        Game().selectedTrack_SO = &QuickTrack(1);
        Game().SpendTireForRace();
        Race(QuickTrack(1));
        Game().ReloadLoadLevel();
        AwaitArrival();
        EXPECT_EQ(tyreEvents, 1);
        EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Tire), 9);
        EXPECT_EQ(SaveManager::GetAllJson()->selectedTrackID, QuickTrack(1).Id());
    }
}

TEST_F(SceneFlow, OnlyAQuickRaceOnTheDailyTrackRestartsItsCountdown) {
    SceneObject* button = &MenuInScene().object;
    // Walks down the path, reusing a child that exists and adding one that is missing, so it works
    // whether or not the menu scene brings the button along.
    for (const char* name : {"Main Menu Panel", "Left Panel", "Daily Track Button"}) {
        button = button->FindChild(name) ? &button->Child(name) : &button->AddChild(name);
    }
    DailyTrackTimer& timer =
        button->Find<DailyTrackTimer>() ? button->Get<DailyTrackTimer>() : button->Add<DailyTrackTimer>();
    timer.timerPanel = button->AddChild("Countdown");
    timer.timerPanel->SetActive(false);
    Game().dailyTrackIndex = 0;

    // The multiplayer and career tracks stand at position 0 of their own lists, the same number as
    // dailyTrackIndex, so a comparison of indexes alone would mistake them for the daily track.
    for (Track_SO* other : std::initializer_list<Track_SO*>{&QuickTrack(1), &Database::Instance->multiplayerTracks[0],
                                                            &Database::Instance->allCareerSeasons[0].careerTracks[0]}) {
        LoadRace(*other);
        EXPECT_FALSE(Game().IsCurrentPlayingTrackDailyTrack());
        EXPECT_FALSE(timer.timerPanel->IsActiveSelf());
    }
    LoadRace(QuickTrack(0));
    EXPECT_TRUE(Game().IsCurrentPlayingTrackDailyTrack());
    EXPECT_TRUE(timer.timerPanel->IsActiveSelf());
}

TEST_F(SceneFlow, ALoadRecordsAtMostOnePassedPlayMinute) {
    struct Case {
        int isTracked, lastMinute;
        float seconds;
        int recorded;
    };
    // Play time is in seconds and the record in minutes. 2500 seconds are 41.7 minutes and pass
    // the mark at 40; 2300 fall short, and 2400 hit it exactly, which is not yet past it. From 0
    // even 99999 seconds move the record only to 5, the next mark, and 360 is the last one. With
    // tracking off the record stays put.
    for (const Case& each : {Case{1, 20, 2500, 40},
                             {1, 20, 2300, 20},
                             {1, 20, 2400, 20},
                             {1, 0, 99999, 5},
                             {1, 360, 99999, 360},
                             {0, 20, 2500, 20}}) {
        DeviceStore().SetInt("TrackSpentEarnedValuesWithInterval", each.isTracked);
        SaveManager::SaveLastSentSourceSinkDataMinute(each.lastMinute);
        SaveManager::SaveTotalPlayTime(each.seconds);
        Game().LoadMainMenu();
        EXPECT_EQ(SaveManager::GetLastSentSourceSinkDataMinute(), each.recorded) << each.seconds;
    }
}

TEST_F(SceneFlow, PlayTimeAddsUpInWholeSecondsOverLoadsAndQuitting) {
    RunFor(2.5);
    Race(QuickTrack());
    RunFor(3.5);
    Launch();
    // Each stretch drops its fraction: 2.5 seconds count as 2 and 3.5 as 3, which makes 5 and not
    // 6. The race load books the first stretch, and the second Launch ends the running game, which
    // books the other.
    EXPECT_EQ(SaveManager::GetTotalPlayTime(), 5);
}

TEST_F(SceneFlow, TheBackKeyIsAnnouncedOnceForEachPress) {
    int presses = 0;
    EventManager::OnBackButtonClicked.Add(this, [&] { ++presses; });
    Game().GamePausedIntentionally(true);
    // The key is held for three frames at a time and must still be announced once, so down, up,
    // down makes two. The game is paused first, so the key has to be heard in a pause too.
    for (const bool isDown : {true, false, true}) {
        Input::Get().PushKey(Key::Escape, isDown);
        RunFrames(3);
    }
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace polvera
