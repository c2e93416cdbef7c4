#include <httplib.h>

#include <thread>

#include "game/online/backend_currency_manager.h"
#include "game/online/backend_manager.h"
#include "game/online/pilot_manager.h"
#include "game/online/pilot_panel_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/clocks.h"
#include "support/game_test.h"

namespace polvera {
namespace {

/// The game on a fresh install, with the service inside it.
class BackendTest : public GameTest {
protected:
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
        BackendClient::Get().GetUserData([&data](const auto& result) { data = result.value.value(); });
        RunFrames(2);
        return data;
    }
};

TEST_F(BackendTest, ANewPilotIsNamedAfterTheirPlayerIdAndKeepsTheNameOnTheDevice) {
    ASSERT_FALSE(Manager().backendID.empty());
    const std::string name = BackendManager::kDisplayNamePrefix + Manager().backendID;
    EXPECT_EQ(Pilot().PilotName(), name);
    EXPECT_EQ(Manager().backendUserName, name);
    EXPECT_EQ(DeviceStore().GetText(PilotManager::kPilotNameKey), name);

    // Logged in again with a name of its own, the pilot keeps it: nothing renames it.
    Pilot().SetPilotName("Drifter");
    Manager().Login();
    RunFor(0.5);
    EXPECT_EQ(Pilot().PilotName(), "Drifter");
    EXPECT_EQ(Pilot().PilotName_Short(), "Drifter");
    Pilot().SetPilotName("MidnightDrifter");  // 15 characters
    EXPECT_EQ(Pilot().PilotName_Short(), "Midnight...er");
}

TEST_F(BackendTest, OnlineResultsAreCountedOnTheBackendAndACountThatIsNotANumberIsZero) {
    EXPECT_EQ(Pilot().Win, 0);
    EXPECT_EQ(Pilot().Lose, 0);
    Manager().GetAndUpdateDataForWinLose(true);
    RunFrames(3);
    EXPECT_EQ(UserData(), (BackendClient::TextMap{{"Lose", "0"}, {"Win", "1"}}));
    EXPECT_EQ(Pilot().Win, 1);

    BackendClient::Get().UpdateUserData({{"Win", "lots"}, {"Lose", "2"}}, nullptr);
    RunFrames(2);
    Manager().GetAndUpdateDataForWinLose(false);
    RunFrames(3);
    EXPECT_EQ(UserData(), (BackendClient::TextMap{{"Lose", "3"}, {"Win", "0"}}));
    EXPECT_EQ(Pilot().Win, 0);
    EXPECT_EQ(Pilot().Lose, 3);

    for (const auto& [text, count] : std::vector<std::pair<std::string, int>>{
             {"7", 7}, {"-2", -2}, {"", 0}, {" 7", 0}, {"7 ", 0}, {"3.5", 0}, {"99999999999", 0}}) {
        EXPECT_EQ(BackendManager::ParseCount({{"Win", text}}, "Win"), count) << '"' << text << '"';
    }
}

TEST_F(BackendTest, TheTitleSettingsAreRead) {
    // From assets/services.json, split at each comma as it stands.
    EXPECT_EQ(Manager().VersionsAllowedForMultiplayer(), std::vector<std::string>{"3.0.0"});
    EXPECT_EQ(Manager().MaxPlayersAllowedForRealtimeServer(), 20);
}

TEST_F(BackendTest, TicketsFollowTheBackendWhichTellsWhenTheNextOneComes) {
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(BackendCurrencyManager::Instance->ReChargeTime(), DateTime()) << "a full balance is not refilling";
    int raised = 0;
    Tracked listener;
    EventManager::OnTicketAmountUpdatedAction.Add(&listener, [&raised](int) { ++raised; });
    RunFor(10);
    EXPECT_EQ(raised, 0) << "with nothing to refill, nothing is read again";

    BackendCurrencyManager::Instance->ReduceTicket(2);
    EXPECT_EQ(Tickets(), 5) << "the local balance follows only the next read";
    RunFrames(3);
    EXPECT_EQ(Tickets(), 3);
    const double secondsToRecharge =
        (BackendCurrencyManager::Instance->ReChargeTime() - Clocks::TrustedNow()).TotalSeconds();
    EXPECT_NEAR(secondsToRecharge, 1800, 2);

    raised = 0;
    RunFor(10);
    EXPECT_EQ(raised, 0) << "the next read waits for the recharge";

    GameProgress::Instance->MoneyChange(-10, CurrencyInGame::Ticket, CurrencySource::DEBUG);
    RunFrames(3);
    EXPECT_EQ(Tickets(), 0) << "a spend stops at none";
    EXPECT_EQ(raised, 1);
}

TEST(PilotPanelTest, PlayTimeShowsHoursAndMinutesAndGoesOnPastADay) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},           {59, "00:00"}, {3599, "00:59"}, {3600, "01:00"}, {26 * 3600 + 5 * 60, "26:05"},
        {100 * 3600, "100:00"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PilotPanelManager::PlayTimeText(seconds), text) << seconds;
}

/// The game pointed at a service that is not there, or that answers rubbish.
class UnreachableBackendTest : public GameTest {
protected:
    void PointAt(const std::string& url) {
        configFile = dataDir.Write("settings.json", R"({"services": {"url": ")" + url + R"("}})");
    }
};

TEST_F(UnreachableBackendTest, WithTheServiceDownOrAnsweringRubbishTheGameReachesTheMenuAndPlaysOffline) {
    httplib::Server rubbish;
    rubbish.Post("/backend", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>not a service</html>", "text/html");
    });
    const int port = rubbish.bind_to_any_port("127.0.0.1");
    std::thread serving([&rubbish] { rubbish.listen_after_bind(); });

    for (const std::string& url : {std::string("http://127.0.0.1:1"), "http://127.0.0.1:" + std::to_string(port)}) {
        PointAt(url);
        BootToMenu();
        int lastAmount = 0;
        Tracked listener;
        EventManager::OnTicketAmountUpdatedAction.Add(&listener, [&lastAmount](int amount) { lastAmount = amount; });
        RunFor(1);
        EXPECT_FALSE(BackendManager::Instance->IsConnected()) << url;
        EXPECT_TRUE(BackendManager::Instance->backendID.empty()) << url;
        EXPECT_EQ(PilotManager::Instance->PilotName(), "") << url;
        BackendCurrencyManager::Instance->GetInventory();
        EXPECT_EQ(lastAmount, -1) << url;
        EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Ticket), 0) << "the saved balance stays";
    }
    rubbish.stop();
    serving.join();
}

}  // namespace
}  // namespace polvera
