/*
 * Exercises logins, tickets, display names and player data by calling the service directly,
 * without a network. The fixture holds the service, its file, its settings and the clock `now`;
 * Call returns whatever status came back, while Must is for requests that have to succeed and
 * gives their data. Most tests log in first, send good and bad requests, then read the stored data
 * again, because a refusal counts only if nothing changed.
 */
#include <fstream>
#include <sstream>

#include "services/service_fixture.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

class AccountsTest : public ServiceTest {};

TEST_F(AccountsTest, LoginCreatesAnAccountOnceAndGivesEachLoginItsOwnTicket) {
    // Has to come first: once the next login has created the account, the same request would
    // succeed.
    EXPECT_EQ(Call("Login", "", {{"deviceId", "device-1"}}).status, 404) << "no account, none asked for";

    const Json first = Must("Login", "", {{"deviceId", "device-1"}, {"createAccount", true}});
    const Json second = Must("Login", "", {{"deviceId", "device-1"}, {"createAccount", true}});
    const Json other = Must("Login", "", {{"deviceId", "device-2"}, {"createAccount", true}});
    EXPECT_TRUE(first["newlyCreated"]);
    EXPECT_FALSE(second["newlyCreated"]);
    EXPECT_EQ(first["playerId"], second["playerId"]);
    EXPECT_NE(first["playerId"], other["playerId"]);
    EXPECT_NE(first["sessionTicket"], second["sessionTicket"]);
    EXPECT_EQ(first["playerId"].get<std::string>().size(), 16u);
    EXPECT_EQ(first["displayName"], "");

    // Both tickets of one player stay good until they expire.
    EXPECT_EQ(Call("GetInventory", first["sessionTicket"]).status, 200);
    EXPECT_EQ(Call("GetInventory", second["sessionTicket"]).status, 200);
    // The clock moves by exactly one session length, so a ticket must already be dead at that age,
    // not only beyond it.
    now += settings.sessionSeconds;
    EXPECT_EQ(Call("GetInventory", first["sessionTicket"]).status, 401);
}

TEST_F(AccountsTest, DeviceIdsAndTicketsAreStoredOnlyAsHashes) {
    const std::string deviceId = "9774d56d682e549c";
    const std::string ticket = LogIn(deviceId);
    // The consent record carries the device id as well, a second way for it to reach the file in
    // plain form.
    Must("RecordConsent", "",
         {{"record",
           {{"subject", {{"id", deviceId}, {"verified", false}}},
            {"legal_notices", Json::array({{{"identifier", "privacy_policy"}}, {{"identifier", "consent"}}})},
            {"preferences", {{"consent", true}}}}}});
    service.reset();  // writes the journal back into the file

    std::ostringstream bytes;
    // The main file is read first because a missing journal inserts nothing and puts `bytes` in a
    // failed state, after which it would take no more input.
    for (const char* name : {"backend.sqlite", "backend.sqlite-wal"}) {
        std::ifstream file(folder / name, std::ios::binary);
        bytes << file.rdbuf();
    }
    // Without this, the two searches below would also pass on files that could not be read.
    EXPECT_GT(bytes.str().size(), 0u);
    EXPECT_EQ(bytes.str().find(deviceId), std::string::npos);
    EXPECT_EQ(bytes.str().find(ticket), std::string::npos);
}

TEST_F(AccountsTest, EveryCallButTheOutsideOnesNeedsALiveTicket) {
    const std::string good = LogIn("device-1");
    std::string unknown = good;
    // Changes one character to a different one, so the ticket keeps its length and look and can
    // only fail because nobody holds it.
    unknown[0] = unknown[0] == 'a' ? 'b' : 'a';
    for (const char* operation :
         {"UpdateDisplayName", "GetUserData", "UpdateUserData", "GetTitleData", "UpdateStatistics", "GetLeaderboard",
          "GetLeaderboardAroundPlayer", "GetInventory", "AddVirtualCurrency", "SubtractVirtualCurrency"}) {
        // No arguments are sent, yet the answer is 401 and not 400, so the ticket has to be
        // checked before the arguments.
        for (const std::string& ticket : {std::string(), std::string("short"), unknown, good + "0"})
            EXPECT_EQ(Call(operation, ticket).status, 401) << operation << " with \"" << ticket << '"';
    }
    for (const char* operation : {"LookUpCountry", "Probe"}) EXPECT_EQ(Call(operation, "").status, 200) << operation;
}

TEST_F(AccountsTest, MalformedRequestsAreRefusedWithA4xx) {
    const std::string ticket = LogIn("device-1");
    // The cases go from text that is not JSON, through JSON of the wrong shape and an unknown
    // operation, to a lone surrogate escape. In the last one the id alone fills kMaxRequestBytes,
    // so the JSON around it pushes the body over the limit.
    const struct {
        std::string text;
        int status;
    } cases[] = {
        {"", 400},
        {"not json", 400},
        {"[1, 2]", 400},
        {R"({"arguments": {}})", 400},
        {R"({"operation": 7})", 400},
        {R"({"operation": "DropTables"})", 404},
        {R"({"operation": "GetUserData", "ticket": ")" + ticket + R"(", "arguments": []})", 400},
        {R"({"operation": "Login", "arguments": {"deviceId": "\ud800"}})", 400},
        {R"({"operation": "Login", "arguments": {"deviceId": ")" + std::string(BackendService::kMaxRequestBytes, 'a') +
             R"("}})",
         413},
    };
    for (const auto& [text, status] : cases) EXPECT_EQ(service->HandleText(text).status, status) << text.substr(0, 80);

    // A document built in memory with text that is not UTF-8 is refused too, not stored.
    EXPECT_EQ(Call("UpdateUserData", ticket, {{"data", {{"Win", std::string("\xff\xfe")}}}}).status, 400);
    // Still empty, so the refused text left no key behind.
    EXPECT_EQ(Must("GetUserData", ticket)["data"], Json::object());
}

TEST_F(AccountsTest, DisplayNamesAreCheckedAndShowOnTheLeaderboard) {
    const std::string ticket = LogIn("device-1");
    // Too short at 2 characters, too long at 26, a control character, empty, then a number and a
    // null in place of text.
    for (const Json& name : {Json("ab"), Json(std::string(26, 'x')), Json("tab\there"), Json(""), Json(42), Json()})
        EXPECT_EQ(Call("UpdateDisplayName", ticket, {{"displayName", name}}).status, 400) << name.dump();

    const std::string playerId = Must("Login", "", {{"deviceId", "device-1"}})["playerId"];
    // 6 characters plus the 16 of the player id make 22, which has to fit within the allowed
    // length.
    Must("UpdateDisplayName", ticket, {{"displayName", "Pilot_" + playerId}});
    Must("UpdateDisplayName", ticket, {{"displayName", "<b>Ünïcødé</b>"}});  // kept as it is: the game shows it as text
    // The board needs a score before it can list the player, and this is the only one, so the
    // entry is at index 0.
    Must("UpdateStatistics", ticket, {{"statistics", {{{"statistic", "Best Score Totals"}, {"value", 10}}}}});
    const Json top = Must("GetLeaderboard", ticket, {{"statistic", "Best Score Totals"}, {"count", 10}});
    EXPECT_EQ(top["entries"][0]["displayName"], "<b>Ünïcødé</b>");
    EXPECT_EQ(Must("Login", "", {{"deviceId", "device-1"}})["displayName"], "<b>Ünïcødé</b>");
}

TEST_F(AccountsTest, PlayerDataIsEachPlayersOwn) {
    const std::string alice = LogIn("alice");
    const std::string bob = LogIn("bob");
    Must("UpdateUserData", alice, {{"data", {{"Win", "1"}, {"Lose", "0"}}}});
    // An update merges: Win is overwritten, while Lose, which is not named here, keeps its "0".
    Must("UpdateUserData", alice, {{"data", {{"Win", "2"}}}});
    Must("UpdateUserData", bob, {{"data", {{"Win", "9"}}}});

    EXPECT_EQ(Must("GetUserData", alice)["data"], Json({{"Win", "2"}, {"Lose", "0"}}));
    // A key that was never stored is left out of the answer and is no error.
    EXPECT_EQ(Must("GetUserData", alice, {{"keys", {"Lose", "Other"}}})["data"], Json({{"Lose", "0"}}));
    EXPECT_EQ(Must("GetUserData", bob)["data"], Json({{"Win", "9"}}));
    // A request naming another player still reaches only the caller's own data.
    EXPECT_EQ(Must("GetUserData", bob, {{"playerId", "ANYONE"}})["data"], Json({{"Win", "9"}}));
}

TEST_F(AccountsTest, BadPlayerDataChangesNothing) {
    const std::string ticket = LogIn("device-1");
    Must("UpdateUserData", ticket, {{"data", {{"Win", "1"}}}});
    Json tooMany = Json::object();
    // 21 keys are one more than the batches of 20 that are accepted further down.
    for (int i = 0; i < 21; ++i) tooMany["k" + std::to_string(i)] = "v";
    // Several cases pair a valid Win of "2" with a bad entry, so a service that stored entries one
    // by one would be caught by the final check on Win.
    const Json cases[] = {
        Json::object(),
        {{"data", Json::object()}},
        {{"data", "Win=2"}},
        {{"data", {{"Win", 2}}}},
        {{"data", {{"Win", "2"}, {"bad;key", "x"}}}},
        {{"data", {{"Win", "2"}, {"", "x"}}}},
        {{"data", {{"Win", std::string(4097, 'x')}}}},
        {{"data", tooMany}},
    };
    for (const Json& arguments : cases)
        EXPECT_EQ(Call("UpdateUserData", ticket, arguments).status, 400) << arguments.dump().substr(0, 80);

    // The hundred-and-first key is refused whole, with the other keys of its request.
    for (int batch = 0; batch < 5; ++batch) {
        Json data = Json::object();
        for (int i = 0; i < 20; ++i) data["key" + std::to_string(batch * 20 + i)] = "v";
        // Win is already stored, so four batches of 20 and one of 19 bring the total to 1 + 80 +
        // 19 = 100 exactly.
        if (batch == 4) data.erase("key99");
        Must("UpdateUserData", ticket, {{"data", data}});
    }
    // Overwriting Win would need no room, but "one" would be the 101st key, so Win has to keep its
    // old value too.
    EXPECT_EQ(Call("UpdateUserData", ticket, {{"data", {{"Win", "5"}, {"one", "x"}, {"two", "y"}}}}).status, 409);
    const Json stored = Must("GetUserData", ticket)["data"];
    EXPECT_EQ(stored.size(), 100u);
    EXPECT_EQ(stored["Win"], "1");
}

TEST(ServiceFileTest, AFileOfANewerSchemaIsNotOpened) {
    TempDir folder;
    // A temporary that creates the file with its schema and is destroyed at the end of the
    // statement, leaving the file closed.
    BackendService(folder / "backend.sqlite", {}, [] { return kMonday; });
    {
        // The block closes this connection before the service tries the file again.
        SqlDatabase database(folder / "backend.sqlite");
        database.RunScript("PRAGMA user_version = 99");
    }
    EXPECT_THROW(BackendService(folder / "backend.sqlite", {}, [] { return kMonday; }), DatabaseError);
}

}  // namespace
}  // namespace polvera::services
