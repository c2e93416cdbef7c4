/*
 * Checks statistics, leaderboards and rechargeable currency by calling the service directly, with
 * no network between. Requests go through ServiceTest's Call and Must, and time passes only when a
 * test moves now, which makes the week and recharge limits exact to the second. Reopen stands in
 * for a restart: the service is built anew on the same file, so what a test finds afterwards was
 * stored or worked out again from it.
 */
#include "services/service_fixture.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

constexpr char kBest[] = "Best Score Totals";
constexpr char kRating[] = "Multiplayer Rating";

class StandingTest : public ServiceTest {
protected:
    // Sends a list with one entry. The answer gives the value that stands after the update, which
    // may differ from the one sent.
    Json Send(const std::string& ticket, const char* statistic, std::int64_t value) {
        return Must("UpdateStatistics", ticket, {{"statistics", {{{"statistic", statistic}, {"value", value}}}}});
    }
    /// (position, value) of the entries, and their display names.
    static std::vector<std::pair<std::int64_t, std::int64_t>> Ranks(const Json& data) {
        std::vector<std::pair<std::int64_t, std::int64_t>> ranks;
        for (const Json& entry : data["entries"]) ranks.emplace_back(entry["position"], entry["value"]);
        return ranks;
    }
    // Returns the whole inventory, recharge times included, not just the number of tickets.
    Json Balance(const std::string& ticket) { return Must("GetInventory", ticket); }
};

TEST_F(StandingTest, TheBestTotalKeepsTheHighestAndTheRatingAddsUp) {
    const std::string ticket = LogIn("device-1");
    EXPECT_EQ(Send(ticket, kBest, 500)["statistics"][kBest], 500);
    EXPECT_EQ(Send(ticket, kBest, 300)["statistics"][kBest], 500);
    EXPECT_EQ(Send(ticket, kBest, 800)["statistics"][kBest], 800);

    EXPECT_EQ(Send(ticket, kRating, 5)["statistics"][kRating], 5);
    EXPECT_EQ(Send(ticket, kRating, 5)["statistics"][kRating], 10);
    EXPECT_EQ(Send(ticket, kRating, -2)["statistics"][kRating], 8);
    // 8 + INT32_MAX would pass the 32-bit limit, so the sum stops at INT32_MAX instead of wrapping
    // or being refused.
    EXPECT_EQ(Send(ticket, kRating, INT32_MAX)["statistics"][kRating], INT32_MAX) << "held within 32 bits";

    const Json both =
        Must("UpdateStatistics", ticket,
             {{"statistics", {{{"statistic", kBest}, {"value", 900}}, {{"statistic", kRating}, {"value", -1}}}}});
    EXPECT_EQ(both["statistics"], Json({{kBest, 900}, {kRating, INT32_MAX - 1}}));
}

TEST_F(StandingTest, BadStatisticsChangeNothing) {
    const std::string ticket = LogIn("device-1");
    Send(ticket, kBest, 100);
    // Valid by itself and higher than the stored 100. Where it comes before a bad entry, a
    // half-applied request would show as 200 on the board.
    const Json entry = {{"statistic", kBest}, {"value", 200}};
    // A list that is missing, empty, not a list or names a statistic twice gives 400, an unknown
    // statistic 404. Values must be whole numbers within 32 bits: 2147483648 is refused, although
    // a sum that grows too large is only capped.
    const struct {
        Json arguments;
        int status;
    } cases[] = {
        {Json::object(), 400},
        {{{"statistics", Json::array()}}, 400},
        {{{"statistics", entry}}, 400},
        {{{"statistics", {entry, entry}}}, 400},
        {{{"statistics", {entry, {{"statistic", "Coins"}, {"value", 1}}}}}, 404},
        {{{"statistics", {entry, {{"statistic", kRating}, {"value", "5"}}}}}, 400},
        {{{"statistics", {entry, {{"statistic", kRating}, {"value", 5.5}}}}}, 400},
        {{{"statistics", {entry, {{"statistic", kRating}, {"value", std::int64_t{INT32_MAX} + 1}}}}}, 400},
        {{{"statistics", {entry, {{"statistic", kRating}, {"value", UINT64_MAX}}}}}, 400},
    };
    for (const auto& [arguments, status] : cases)
        EXPECT_EQ(Call("UpdateStatistics", ticket, arguments).status, status) << arguments.dump();
    EXPECT_EQ(Ranks(Must("GetLeaderboard", ticket, {{"statistic", kBest}, {"count", 5}})),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 100}}));
    EXPECT_TRUE(Must("GetLeaderboard", ticket, {{"statistic", kRating}, {"count", 5}})["entries"].empty());
}

TEST_F(StandingTest, TheRatingStartsOverOnMondayAtMidnightUtc) {
    now = kMonday + 6 * 86400 + 11 * 3600 + 3599;  // Sunday 23:59:59
    std::string ticket = LogIn("device-1");
    Send(ticket, kRating, 5);
    Send(ticket, kBest, 70);
    EXPECT_EQ(Must("GetLeaderboardAroundPlayer", ticket, {{"statistic", kRating}, {"count", 1}})["entries"][0]["value"],
              5);
    // This second leads to Monday 00:00:00, where the new week starts.
    now += 1;
    EXPECT_TRUE(Must("GetLeaderboardAroundPlayer", ticket, {{"statistic", kRating}, {"count", 1}})["entries"].empty());
    // The answer is 5 and not 10: the new week's rating doesn't build on the old one.
    EXPECT_EQ(Send(ticket, kRating, 5)["statistics"][kRating], 5);
    EXPECT_EQ(Must("GetLeaderboardAroundPlayer", ticket, {{"statistic", kBest}, {"count", 1}})["entries"][0]["value"],
              70)
        << "the best total is kept for good";

    // A service opened in a later week finds last week's ratings gone too.
    now += 7 * 86400;
    // Exactly seven days after the last rating was sent. None is sent in between, so the board
    // must come up empty by the date alone.
    Reopen();
    ticket = LogIn("device-1");
    EXPECT_TRUE(Must("GetLeaderboard", ticket, {{"statistic", kRating}, {"count", 10}})["entries"].empty());
    EXPECT_EQ(Leaderboards::WeekOf(kMonday) + 1, Leaderboards::WeekOf(kMonday + 7 * 86400));
    // The first and the last second of one week, Monday 00:00:00 and Sunday 23:59:59, share a week
    // number.
    EXPECT_EQ(Leaderboards::WeekOf(kMonday - 12 * 3600), Leaderboards::WeekOf(kMonday + 6 * 86400 + 11 * 3600 + 3599));
}

TEST_F(StandingTest, LeaderboardsListFromTheTopAndAroundThePlayer) {
    std::vector<std::string> tickets;
    for (int i = 0; i < 7; ++i) {
        tickets.push_back(LogIn("device-" + std::to_string(i)));
        Must("UpdateDisplayName", tickets.back(), {{"displayName", "Pilot " + std::to_string(i)}});
        Send(tickets.back(), kBest, 100 * (i + 1));  // device-6 leads with 700
    }
    using Ranking = std::vector<std::pair<std::int64_t, std::int64_t>>;
    const Json top = Must("GetLeaderboard", tickets[0], {{"statistic", kBest}, {"count", 3}});
    EXPECT_EQ(Ranks(top), (Ranking{{0, 700}, {1, 600}, {2, 500}}));
    EXPECT_EQ(top["entries"][0]["displayName"], "Pilot 6");
    // Only positions 5 and 6 are left of the seven, so the list is shorter than the count. A start
    // past the end gives an empty list, not an error.
    EXPECT_EQ(Ranks(Must("GetLeaderboard", tickets[0], {{"statistic", kBest}, {"start", 5}, {"count", 10}})),
              (Ranking{{5, 200}, {6, 100}}));
    EXPECT_TRUE(
        Must("GetLeaderboard", tickets[0], {{"statistic", kBest}, {"start", 50}, {"count", 10}})["entries"].empty());

    // Player i has 100 * (i + 1) points and so stands at position 6 - i. The window is centred on
    // the player and shifted at the ends: for player 0 at position 6, a count of 3 would cover 5
    // to 7 and becomes 4 to 6. A count above the board's size gives the whole board.
    const struct {
        int player;
        int count;
        Ranking expected;
    } around[] = {
        {3, 1, {{3, 400}}},
        {3, 3, {{2, 500}, {3, 400}, {4, 300}}},
        {6, 3, {{0, 700}, {1, 600}, {2, 500}}},  // the leader: the window stays inside the board
        {0, 3, {{4, 300}, {5, 200}, {6, 100}}},
        {0, 20, {{0, 700}, {1, 600}, {2, 500}, {3, 400}, {4, 300}, {5, 200}, {6, 100}}},
    };
    for (const auto& [player, count, expected] : around) {
        EXPECT_EQ(Ranks(Must("GetLeaderboardAroundPlayer", tickets[player], {{"statistic", kBest}, {"count", count}})),
                  expected)
            << "player " << player << ", " << count;
    }

    // A passed player moves down; the board survives a restart as it stood.
    Send(tickets[2], kBest, 650);
    // device-2 rises from 300 to 650 and pushes the 600 down to position 2. The old tickets are
    // used after this, so sessions must survive the reopening too.
    Reopen();
    EXPECT_EQ(Ranks(Must("GetLeaderboard", tickets[0], {{"statistic", kBest}, {"count", 3}})),
              (Ranking{{0, 700}, {1, 650}, {2, 600}}));
    // A player without a score has no place on the board, so there is nothing to list around them.
    EXPECT_TRUE(
        Must("GetLeaderboardAroundPlayer", LogIn("new"), {{"statistic", kBest}, {"count", 1}})["entries"].empty());

    for (const Json& arguments :
         {Json{{"statistic", kBest}}, Json{{"statistic", kBest}, {"count", 0}},
          Json{{"statistic", kBest}, {"count", 101}}, Json{{"statistic", kBest}, {"count", 5}, {"start", -1}}})
        EXPECT_EQ(Call("GetLeaderboard", tickets[0], arguments).status, 400) << arguments.dump();
    EXPECT_EQ(Call("GetLeaderboard", tickets[0], {{"statistic", "Laps"}, {"count", 5}}).status, 404);
}

TEST_F(StandingTest, TicketsRechargeOneAPeriodUpToTheMaximum) {
    std::string ticket = LogIn("device-1");
    // Taken from the settings, so the steps below hold for whatever period is set.
    const std::int64_t period = settings.currencies.at("TI").rechargeSeconds;
    EXPECT_EQ(Balance(ticket), Json({{"virtualCurrency", {{"TI", 5}}}, {"rechargeTimes", Json::object()}}))
        << "a full balance has no recharge time";

    EXPECT_EQ(Must("SubtractVirtualCurrency", ticket, {{"currency", "TI"}, {"amount", 3}})["balance"], 2);
    Json inventory = Balance(ticket);
    EXPECT_EQ(inventory["virtualCurrency"]["TI"], 2);
    EXPECT_EQ(inventory["rechargeTimes"]["TI"],
              Json({{"rechargeTime", now + period}, {"secondsToRecharge", period}, {"rechargeMax", 5}}));

    const std::int64_t spent = now;
    now = spent + period - 1;
    EXPECT_EQ(Balance(ticket)["virtualCurrency"]["TI"], 2);
    now = spent + period + 1;  // the game reads one second after the recharge time
    inventory = Balance(ticket);
    EXPECT_EQ(inventory["virtualCurrency"]["TI"], 3);
    // The next ticket is due two periods after the spending, not one period after this reading;
    // otherwise each late look would delay the refill.
    EXPECT_EQ(inventory["rechargeTimes"]["TI"]["rechargeTime"], spent + 2 * period) << "the next one keeps the beat";
    EXPECT_GT(inventory["rechargeTimes"]["TI"]["secondsToRecharge"], 0);

    // Three periods would do to go from 2 back to 5. The other 97 add nothing, as refilling stops
    // at the maximum.
    now = spent + 100 * period;
    ticket = LogIn("device-1");  // the session has expired meanwhile
    EXPECT_EQ(Balance(ticket), Json({{"virtualCurrency", {{"TI", 5}}}, {"rechargeTimes", Json::object()}}));

    // Grants may pass the maximum; refilling then waits until the balance is below it again.
    EXPECT_EQ(Must("AddVirtualCurrency", ticket, {{"currency", "TI"}, {"amount", 3}}),
              Json({{"currency", "TI"}, {"balance", 8}, {"change", 3}}));
    // 8 - 2 = 6 is still above the maximum of 5, so no recharge is running. The next 2 bring it to
    // 4, and the period counts from that moment.
    EXPECT_EQ(Must("SubtractVirtualCurrency", ticket, {{"currency", "TI"}, {"amount", 2}})["balance"], 6);
    EXPECT_EQ(Balance(ticket)["rechargeTimes"], Json::object());
    Must("SubtractVirtualCurrency", ticket, {{"currency", "TI"}, {"amount", 2}});
    EXPECT_EQ(Balance(ticket)["rechargeTimes"]["TI"]["rechargeTime"], now + period);
}

TEST_F(StandingTest, BadCurrencyChangesChangeNothing) {
    const std::string ticket = LogIn("device-1");
    // Taking 6 from 5 is a conflict, 409, and isn't cut down to what is there. Amounts must be
    // whole numbers from 1 to 100, so 0, -3, 101 and the text "3" give 400; an unknown currency
    // gives 404.
    const struct {
        const char* operation;
        Json arguments;
        int status;
    } cases[] = {
        {"SubtractVirtualCurrency", {{"currency", "TI"}, {"amount", 6}}, 409},
        {"AddVirtualCurrency", {{"currency", "TI"}, {"amount", 0}}, 400},
        {"AddVirtualCurrency", {{"currency", "TI"}, {"amount", -3}}, 400},
        {"AddVirtualCurrency", {{"currency", "TI"}, {"amount", 101}}, 400},
        {"AddVirtualCurrency", {{"currency", "TI"}, {"amount", "3"}}, 400},
        {"AddVirtualCurrency", {{"currency", "TI"}}, 400},
        {"AddVirtualCurrency", {{"currency", "GD"}, {"amount", 3}}, 404},
        {"SubtractVirtualCurrency", {{"currency", "TI"}, {"amount", UINT64_MAX}}, 400},
    };
    for (const auto& [operation, arguments, status] : cases)
        EXPECT_EQ(Call(operation, ticket, arguments).status, status) << operation << ' ' << arguments.dump();
    // The clock hasn't moved, so no recharge could hide a wrongly taken ticket, and a wrongly
    // granted one would show as more than 5.
    EXPECT_EQ(Balance(ticket)["virtualCurrency"]["TI"], 5);
}

}  // namespace
}  // namespace polvera::services
