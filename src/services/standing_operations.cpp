// Statistics, leaderboards and virtual currencies.
#include "services/backend_service.h"

namespace polvera::services {
namespace {

constexpr std::size_t kMaxStatisticNameBytes = 64;
// The error text in UpdateStatistics spells this limit out as 10, so the two have to change
// together.
constexpr std::size_t kMaxStatisticsPerUpdate = 10;
// Bounds the count a caller may ask for. Entries runs one query for each entry it is given, so a
// higher limit also means more queries per request.
constexpr std::int64_t kMaxEntriesPerAnswer = 100;
constexpr std::int64_t kMaxStartPosition = 1'000'000'000;
constexpr std::size_t kMaxCurrencyCodeBytes = 8;

}  // namespace

// Reads and checks the statistic's name for the operations below. An unknown name gets a 404
// before StartNewWeek is reached, and StartNewWeek runs before the name is returned, so a caller
// has to come through here before it reads or writes the leaderboard.
std::string BackendService::StatisticArgument(const Call& call) {
    std::string statistic = call.arguments.Text("statistic", kMaxStatisticNameBytes);
    if (!leaderboards.Knows(statistic)) throw RequestError(404, "UnknownStatistic", "no such statistic");
    leaderboards.StartNewWeek(statistic, call.now);
    return statistic;
}

nlohmann::json BackendService::UpdateStatistics(const Call& call) {
    const nlohmann::json& sent = call.arguments.Array("statistics", kMaxStatisticsPerUpdate);
    if (sent.empty()) Arguments::Invalid("statistics", "a list of 1 to 10 entries");
    std::vector<std::pair<std::string, std::int64_t>> updates;
    for (const nlohmann::json& entry : sent) {
        const Arguments fields(entry);
        // The entry's own fields stand in as the arguments, so the name is read from the entry and
        // not from the request. The player is left empty because StatisticArgument does not use
        // it.
        const std::string statistic = StatisticArgument({.playerId = {}, .arguments = fields, .now = call.now});
        // The memory mirror follows only once the transaction has committed, so each statistic comes once.
        if (std::ranges::find(updates, statistic, &std::pair<std::string, std::int64_t>::first) != updates.end())
            Arguments::Invalid("statistics", "a list that names each statistic once");
        updates.emplace_back(statistic, fields.Integer("value", INT32_MIN, INT32_MAX));
    }

    // By now each entry has been checked, so a bad value in the last one throws before the first
    // Write.
    std::vector<Leaderboards::Change> changes;
    SqlDatabase::Transaction transaction(database);
    for (const auto& [statistic, value] : updates)
        changes.push_back(leaderboards.Write(statistic, call.playerId, value, call.now));
    transaction.Commit();
    // If a Write or the Commit throws, this line is not reached and no change is applied to the
    // leaderboards in memory.
    for (const Leaderboards::Change& change : changes) leaderboards.Apply(change);
    nlohmann::json values = nlohmann::json::object();
    for (const Leaderboards::Change& change : changes) values[change.statistic] = change.value;
    return {{"statistics", std::move(values)}};
}

nlohmann::json BackendService::Entries(const std::vector<Leaderboards::Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const Leaderboards::Entry& entry : entries) {
        // A player without a row still keeps the place in the list, with an empty display name.
        // Next has to succeed before Text may read the column.
        auto name = database.Prepare("SELECT display_name FROM players WHERE id = ?", {entry.playerId});
        list.push_back({{"position", entry.position},
                        {"playerId", entry.playerId},
                        {"displayName", name.Next() ? name.Text(0) : std::string()},
                        {"value", entry.value}});
    }
    return {{"entries", std::move(list)}};
}

nlohmann::json BackendService::GetLeaderboard(const Call& call) {
    const std::string statistic = StatisticArgument(call);
    const std::int64_t start = call.arguments.Integer("start", 0, kMaxStartPosition, 0);
    const std::int64_t count = call.arguments.Integer("count", 1, kMaxEntriesPerAnswer);
    return Entries(leaderboards.FromTop(statistic, start, count));
}

nlohmann::json BackendService::GetLeaderboardAroundPlayer(const Call& call) {
    const std::string statistic = StatisticArgument(call);
    const std::int64_t count = call.arguments.Integer("count", 1, kMaxEntriesPerAnswer);
    // The centre is the calling player; the request cannot name another one.
    return Entries(leaderboards.AroundPlayer(statistic, call.playerId, count));
}

nlohmann::json BackendService::GetInventory(const Call& call) {
    nlohmann::json balances = nlohmann::json::object();
    nlohmann::json recharges = nlohmann::json::object();
    // Wallet::Read may store what has recharged, so even this query needs a transaction and its
    // Commit. One transaction spans all the currencies.
    SqlDatabase::Transaction transaction(database);
    for (const auto& [code, rule] : wallet.Rules()) {
        const Wallet::Balance balance = wallet.Read(call.playerId, code, call.now);
        balances[code] = balance.amount;
        // A currency at or above its maximum has no next unit and so no entry under rechargeTimes.
        // For the others Read has moved the time past now: with the next unit at 1180 and now at
        // 1130, secondsToRecharge is 50.
        if (balance.rechargeAt) {
            recharges[code] = {{"rechargeTime", *balance.rechargeAt},
                               {"secondsToRecharge", *balance.rechargeAt - call.now},
                               {"rechargeMax", rule.rechargeMax}};
        }
    }
    transaction.Commit();
    return {{"virtualCurrency", std::move(balances)}, {"rechargeTimes", std::move(recharges)}};
}

// Shared by adding and subtracting. The sign must be 1 or -1; the amount sent is at least 1, so
// the sign alone decides the direction.
nlohmann::json BackendService::ChangeCurrency(const Call& call, std::int64_t sign) {
    const std::string code = call.arguments.Text("currency", kMaxCurrencyCodeBytes);
    // This has to come before Rule below, which looks the code up with at and would throw
    // std::out_of_range for an unknown one.
    if (!wallet.Knows(code)) throw RequestError(404, "UnknownCurrency", "no such currency");
    const std::int64_t amount = call.arguments.Integer("amount", 1, wallet.Rule(code).largestChange);
    SqlDatabase::Transaction transaction(database);
    const Wallet::Balance balance = wallet.Change(call.playerId, code, sign * amount, call.now);
    transaction.Commit();
    return {{"currency", code}, {"balance", balance.amount}, {"change", sign * amount}};
}

nlohmann::json BackendService::AddVirtualCurrency(const Call& call) {
    return ChangeCurrency(call, 1);
}

// The amount is sent as a positive number here too: 5 is answered with a change of -5.
nlohmann::json BackendService::SubtractVirtualCurrency(const Call& call) {
    return ChangeCurrency(call, -1);
}

}  // namespace polvera::services
