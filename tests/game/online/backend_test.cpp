/*
 * Runs the game against its backend service and checks the pilot's name, the online results, the
 * tickets and the connection check, first with the service inside the game and then with one that
 * is absent or answers with something else. Requests are answered later, so a test starts one,
 * runs a few frames and only then reads the managers' state. With the service in the game,
 * simulated frames are enough; over the network, real time has to pass as well. Listeners and
 * callbacks write into local variables by reference, so those must outlive them.
 */
#include <httplib.h>

#include <thread>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/online/backend_currency_manager.h"
#include "game/online/backend_manager.h"
#include "game/online/internet_control.h"
#include "game/online/pilot_manager.h"
#include "game/online/pilot_panel_manager.h"
#include "game/online/ticket_displays.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/backend/backend_client.h"
#include "platform/clocks.h"
#include "support/game_test.h"

namespace polvera {
namespace {

/// The game on a fresh install, with the service inside it.
class BackendTest : public GameTest {
protected:
    // Every test starts logged in. The half second is needed because the login is answered over
    // several frames, and the check stops a test whose login failed before it can mislead.
    void SetUp() override {
        BootToMenu();
        RunFor(0.5);  // the login and the reads that follow it
        ASSERT_TRUE(Manager().IsConnected());
    }

    static BackendManager& Manager() { return *BackendManager::Instance; }
    static PilotManager& Pilot() { return *PilotManager::Instance; }
    static int Tickets() { return GameProgress::Instance->Balance(CurrencyInGame::Ticket); }

    /// What the service holds as the player's data, read as the client reads it.
    BackendClient::TextMap UserData() {
        BackendClient::TextMap data;
        // The callback writes into the local map, so the frames must run before the return. An
        // error leaves the result without a value, and reading it then throws instead of passing
        // for an empty map.
        BackendClient::Get().GetUserData([&data](const auto& result) { data = result.value.value(); });
        RunFrames(2);
        return data;
    }
};

TEST_F(BackendTest, ANewPilotIsNamedAfterTheirPlayerIdAndKeepsTheNameOnTheDevice) {
    ASSERT_FALSE(Manager().backendID.empty());
    // One string is expected in three places: the pilot, the manager and the store on the device.
    const std::string name = BackendManager::kDisplayNamePrefix + Manager().backendID;
    EXPECT_EQ(Pilot().PilotName(), name);
    EXPECT_EQ(Manager().backendUserName, name);
    EXPECT_EQ(DeviceStore().GetText(PilotManager::kPilotNameKey), name);

    // Logged in again with a name of its own, the pilot keeps it: nothing renames it.
    Pilot().SetPilotName("Drifter");
    // A second login brings the same player back, and the default name must not be put over the
    // chosen one.
    Manager().Login();
    RunFor(0.5);
    EXPECT_EQ(Pilot().PilotName(), "Drifter");
    EXPECT_EQ(Pilot().PilotName_Short(), "Drifter");
    Pilot().SetPilotName("MidnightDrifter");  // 15 characters
    // A long name is cut to its first eight characters, three dots and its last two: "Midnight" +
    // "..." + "er". The seven letters of "Drifter" pass unchanged.
    EXPECT_EQ(Pilot().PilotName_Short(), "Midnight...er");
}

TEST_F(BackendTest, OnlineResultsAreCountedOnTheBackendAndACountThatIsNotANumberIsZero) {
    EXPECT_EQ(Pilot().Win, 0);
    EXPECT_EQ(Pilot().Lose, 0);
    // The counts are read first and then written back with one added, so this takes more frames
    // than a single request.
    Manager().GetAndUpdateDataForWinLose(true);
    RunFrames(3);
    EXPECT_EQ(UserData(), (BackendClient::TextMap{{"Lose", "0"}, {"Win", "1"}}));
    EXPECT_EQ(Pilot().Win, 1);

    // Writes past the manager, to put a count in place that is not a number. The unreadable Win
    // becomes 0 while Lose still goes from 2 to 3, so one bad entry does not spoil the other.
    BackendClient::Get().UpdateUserData({{"Win", "lots"}, {"Lose", "2"}}, nullptr);
    RunFrames(2);
    Manager().GetAndUpdateDataForWinLose(false);
    RunFrames(3);
    EXPECT_EQ(UserData(), (BackendClient::TextMap{{"Lose", "3"}, {"Win", "0"}}));
    EXPECT_EQ(Pilot().Win, 0);
    EXPECT_EQ(Pilot().Lose, 3);

    // The whole text has to be a number that fits an int. A space on either side, a fraction or an
    // overflow gives 0, while a minus sign is accepted.
    for (const auto& [text, count] : std::vector<std::pair<std::string, int>>{
             {"7", 7}, {"-2", -2}, {"", 0}, {" 7", 0}, {"7 ", 0}, {"3.5", 0}, {"99999999999", 0}}) {
        EXPECT_EQ(BackendManager::ParseCount({{"Win", text}}, "Win"), count) << '"' << text << '"';
    }
}

// No frames are run here, as the settings arrive with the reads that follow the login in the
// set-up.
TEST_F(BackendTest, TheTitleSettingsAreRead) {
    // From assets/services.json, split at each comma as it stands.
    EXPECT_EQ(Manager().VersionsAllowedForMultiplayer(), std::vector<std::string>{"3.0.0"});
    EXPECT_EQ(Manager().MaxPlayersAllowedForRealtimeServer(), 20);
}

TEST_F(BackendTest, TicketsFollowTheBackendWhichTellsWhenTheNextOneComes) {
    EXPECT_EQ(Tickets(), 5);
    // A default DateTime stands for "no recharge pending", so code using this time has to treat
    // that value apart from a real one.
    EXPECT_EQ(BackendCurrencyManager::Instance->ReChargeTime(), DateTime()) << "a full balance is not refilling";
    int raised = 0;
    // Declared after the counter its handler changes, so it is destroyed first.
    Tracked listener;
    EventManager::OnTicketAmountUpdatedAction.Add(&listener, [&raised](int) { ++raised; });
    RunFor(10);
    EXPECT_EQ(raised, 0) << "with nothing to refill, nothing is read again";

    // The spend goes to the service, and the balance in the game changes when the inventory is
    // read again: 5 - 2 = 3 after a few frames.
    BackendCurrencyManager::Instance->ReduceTicket(2);
    EXPECT_EQ(Tickets(), 5) << "the local balance follows only the next read";
    RunFrames(3);
    EXPECT_EQ(Tickets(), 3);
    const double secondsToRecharge =
        (BackendCurrencyManager::Instance->ReChargeTime() - Clocks::TrustedNow()).TotalSeconds();
    // A ticket takes 30 minutes. The tolerance covers the frames run since the service set the
    // time.
    EXPECT_NEAR(secondsToRecharge, 1800, 2);

    // The spend above raised the event too, so the count starts again here. It is not reset after
    // this, which makes the later check for one cover the opening of the pilot panel as well.
    raised = 0;
    RunFor(10);
    EXPECT_EQ(raised, 0) << "the next read waits for the recharge";

    // The pilot panel shows the balance against the limit and counts down to the next ticket.
    GameManager::Instance->MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>().Pilot_Action(true);
    RunFor(0.5);
    EXPECT_EQ(AllObjects().GetInChildren<TicketManager>().ticketCount->text, "3/5");
    auto& timer = AllObjects().GetInChildren<ReChargeTicketTimer>();
    ASSERT_TRUE(timer.timerPanel->IsActive());
    // About ten and a half seconds of the 30 minutes have gone, so the text is near 0:29:49. The
    // pattern accepts 0:29:40 to 0:29:59.
    EXPECT_THAT(timer.counterText->text, testing::MatchesRegex("0:29:[45][0-9]"));

    // Asks for ten of the three tickets left. The balance stops at zero, and the listeners hear of
    // it once, not once for the spend and again for the read.
    GameProgress::Instance->MoneyChange(-10, CurrencyInGame::Ticket, CurrencySource::DEBUG);
    RunFrames(3);
    EXPECT_EQ(Tickets(), 0) << "a spend stops at none";
    EXPECT_EQ(raised, 1);

    // A picture of the pilot, once one is handed over, takes the place of the emblem's icon.
    auto& panel = AllObjects().GetInChildren<PilotPanelManager>();
    ASSERT_TRUE(panel.pilotImage);
    const SpritePtr emblem = panel.pilotImage->sprite;
    // Called with no picture set, the panel must keep the emblem.
    panel.SetPilotPicture();
    EXPECT_EQ(panel.pilotImage->sprite, emblem) << "no picture, nothing changes";
    PilotManager::Instance->PilotImage = std::make_shared<Bitmap>(8, 8);
    panel.SetPilotPicture();
    EXPECT_NE(panel.pilotImage->sprite, emblem);
    EXPECT_EQ(panel.pilotImage->sprite->size, Vec2(8, 8));
    EXPECT_FALSE(panel.pilotImage->object.Child("Icon").IsActive());
}

TEST_F(BackendTest, TheReachabilityCheckAnswersOnceAndMarksTheDayOfTheRemoteConfigurationFetch) {
    InternetControl& control = *InternetControl::Instance;
    std::vector<bool> answers;
    std::vector<bool> waitPanel;  // true: shown
    Tracked listener;
    EventManager::OnShowPopUp.Add(&listener, [&waitPanel](PopUpType type, const PopUpArguments& arguments) {
        if (type == PopUpType::WaitPanel) waitPanel.push_back(!arguments->closePopUp);
    });
    const auto answer = [&answers](bool isConnected) { answers.push_back(isConnected); };

    // A forced check while a scene load restarts the probe: one answer, from the probe that ran to its end.
    control.CheckConnectionRequest(answer, true, true);
    control.CheckInternetConnection();
    EXPECT_FALSE(control.IsConnectedToInternet()) << "offline while the probe runs";
    RunFrames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(waitPanel, (std::vector<bool>{true, false}));
    EXPECT_EQ(SaveManager::GetLastRemoteConfigFetchDay(), 15) << "the clock's day of the month";

    // Once online, an unforced request answers at once; the popup opens and closes in the same call.
    control.CheckConnectionRequest(answer, true, false);
    // No frames are run before this check, which is what shows that the answer came within the
    // call.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(waitPanel, (std::vector<bool>{true, false, true, false}));
}

// Seconds are dropped, not rounded: 3599 gives 00:59. Hours are not turned into days and may take
// three digits, so 26 hours and 5 minutes read 26:05. A negative time shows as zero.
TEST(PilotPanelTest, PlayTimeShowsHoursAndMinutesAndGoesOnPastADay) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},           {59, "00:00"}, {3599, "00:59"}, {3600, "01:00"}, {26 * 3600 + 5 * 60, "26:05"},
        {100 * 3600, "100:00"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PilotPanelManager::PlayTimeText(seconds), text) << seconds;
}

/// The game pointed at a service that is not there, or that answers rubbish.
class UnreachableBackendTest : public GameTest {
protected:
    // Has to be called before the game is booted, because the address is taken from the settings
    // file at start-up.
    void PointAt(const std::string& url) {
        configFile = dataDir.Write("settings.json", R"({"services": {"url": ")" + url + R"("}})");
    }
    /// Frames a millisecond apart in real time, for as long as an answer from over the network takes.
    bool RunUntilAnswered(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < 3000 && !isDone(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return isDone();
    }
};

TEST_F(UnreachableBackendTest, WithTheServiceDownOrAnsweringRubbishTheGameReachesTheMenuAndPlaysOffline) {
    // Answers the backend's path with a page in HTML, so the connection succeeds but the body
    // cannot be read as an answer. Any free port will do, since the address is built from the one
    // the server was given.
    httplib::Server rubbish;
    rubbish.Post("/backend", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>not a service</html>", "text/html");
    });
    const int port = rubbish.bind_to_any_port("127.0.0.1");
    // The server blocks while it listens and so needs a thread of its own.
    std::thread serving([&rubbish] { rubbish.listen_after_bind(); });

    // Each address gets a fresh boot. The checks in the loop do not end the test when they fail,
    // so the server is still stopped and its thread joined.
    for (const std::string& url : {std::string("http://127.0.0.1:1"), "http://127.0.0.1:" + std::to_string(port)}) {
        PointAt(url);
        int lastAmount = 0;
        // Left empty until the event comes, which tells a login that failed from one that was
        // never answered.
        std::optional<bool> loggedIn;
        Tracked listener;
        EventManager::OnTicketAmountUpdatedAction.Add(&listener, [&lastAmount](int amount) { lastAmount = amount; });
        EventManager::OnBackendLoginAction.Add(&listener, [&loggedIn](bool isLoggedIn) { loggedIn = isLoggedIn; });
        BootToMenu();
        EXPECT_TRUE(RunUntilAnswered([&loggedIn] { return loggedIn.has_value(); })) << url;
        EXPECT_EQ(loggedIn, false) << url;
        EXPECT_FALSE(BackendManager::Instance->IsConnected()) << url;
        EXPECT_TRUE(BackendManager::Instance->backendID.empty()) << url;
        EXPECT_EQ(PilotManager::Instance->PilotName(), "") << url;
        // Without a login this raises the event within the call, with -1 in place of an amount.
        // The stored balance must not take that value over.
        BackendCurrencyManager::Instance->GetInventory();
        EXPECT_EQ(lastAmount, -1) << url;
        EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Ticket), 0) << "the saved balance stays";
        std::optional<bool> online;
        InternetControl::Instance->CheckConnectionRequest([&online](bool isConnected) { online = isConnected; }, false,
                                                          true);
        EXPECT_TRUE(RunUntilAnswered([&online] { return online.has_value(); })) << url;
        EXPECT_EQ(online, false) << url;
    }
    // The order matters: the join would wait forever on a server still listening, and a thread
    // destroyed without being joined ends the program.
    rubbish.stop();
    serving.join();
}

}  // namespace
}  // namespace polvera
