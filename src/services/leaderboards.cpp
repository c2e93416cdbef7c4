/*
 * Keeps each statistic in the database and mirrors it in a Board, whose values map gives a
 * player's value and whose ranks tree gives the order. A write takes two steps: Write stores the
 * aggregated value in the caller's transaction and returns a Change, and Apply brings the mirror
 * up to date after the commit. A transaction that is rolled back therefore leaves the mirror as it
 * was. Reads use the mirror alone.
 */
#include "services/leaderboards.h"

#include <algorithm>
#include <limits>

namespace polvera::services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// 1 January 1970 was a Thursday: three days past a Monday.
constexpr std::int64_t kDaysFromMondayToEpoch = 3;

// Values stay within what the game's 32-bit counters can show.
std::int64_t ClampToInt32(std::int64_t value) {
    return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

}  // namespace

// Both divisions round down, not towards zero, so times before 1970 fall in the right week. Second
// 0 is day 0, shifted to 3, week 0; Monday 5 January 1970 is day 4, shifted to 7, week 1; second
// -1 is day -1, shifted to 2, still week 0.
std::int64_t Leaderboards::WeekOf(std::int64_t seconds) {
    const std::int64_t days = seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
    const std::int64_t shifted = days + kDaysFromMondayToEpoch;
    return shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
}

Leaderboards::Leaderboards(SqlDatabase& database, const std::map<std::string, StatisticRule>& rules, std::int64_t now)
    : database(database) {
    for (const auto& [name, rule] : rules) {
        Board& board = boards[name];
        board.rule = rule;
        // PeriodOf reads the board's rule, so the rule must be set first. A board that is not
        // weekly has period 0.
        board.period = PeriodOf(board, now);
        // A weekly board that was last written in an earlier week starts over.
        database.Run("DELETE FROM statistics WHERE name = ? AND period <> ?", {std::string_view(name), board.period});
        auto rows = database.Prepare("SELECT player_id, value FROM statistics WHERE name = ? AND period = ?",
                                     {std::string_view(name), board.period});
        while (rows.Next()) {
            std::string playerId = rows.Text(0);
            const std::int64_t value = rows.Int(1);
            // Values are negated because the tree sorts upwards: 50 is kept as -50 and so comes
            // before 30, kept as -30.
            board.ranks.insert({-value, playerId});
            board.values.emplace(std::move(playerId), value);
        }
    }
}

void Leaderboards::StartNewWeek(const std::string& statistic, std::int64_t now) {
    Board& board = boards.at(statistic);
    const std::int64_t period = PeriodOf(board, now);
    if (period == board.period) return;
    // The rows go first: if the delete throws, the board keeps its old period and the next call
    // tries again. Inside a transaction, a rollback would bring back rows that the mirror had
    // already dropped.
    database.Run("DELETE FROM statistics WHERE name = ? AND period <> ?", {std::string_view(statistic), period});
    board.period = period;
    board.ranks.clear();
    board.values.clear();
}

Leaderboards::Change Leaderboards::Write(const std::string& statistic, const std::string& playerId, std::int64_t sent,
                                         std::int64_t now) {
    const Board& board = boards.at(statistic);
    const auto old = board.values.find(playerId);
    std::int64_t value = ClampToInt32(sent);
    if (old != board.values.end()) {
        // With 40 stored and 5 sent, Sum gives 45 and the other aggregation keeps 40. The old
        // value comes from the mirror, which does not show a write until Apply has run.
        value = board.rule.aggregation == StatisticRule::Aggregation::Sum ? ClampToInt32(old->second + sent)
                                                                          : std::max(old->second, value);
    }
    database.Run(
        "INSERT INTO statistics (name, player_id, value, period, updated) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (name, player_id) DO UPDATE SET value = excluded.value, period = excluded.period, "
        "updated = excluded.updated",
        {std::string_view(statistic), std::string_view(playerId), value, board.period, now});
    return {.statistic = statistic, .playerId = playerId, .value = value};
}

void Leaderboards::Apply(const Change& change) {
    Board& board = boards.at(change.statistic);
    const auto old = board.values.find(change.playerId);
    if (old != board.values.end()) {
        // The old value is part of the rank key, so this entry must go before the value is
        // overwritten, or the player would be ranked twice.
        board.ranks.erase({-old->second, change.playerId});
        old->second = change.value;
    } else {
        board.values.emplace(change.playerId, change.value);
    }
    board.ranks.insert({-change.value, change.playerId});
}

std::vector<Leaderboards::Entry> Leaderboards::Range(const Board& board, std::int64_t start, std::int64_t count) const {
    std::vector<Entry> entries;
    const auto size = static_cast<std::int64_t>(board.ranks.size());
    // A start past the end is cut to size, which gives the end iterator and an empty result.
    auto rank = board.ranks.find_by_order(static_cast<std::size_t>(std::min(start, size)));
    for (std::int64_t position = start; position < size && position < start + count; ++position, ++rank)
        entries.push_back({.position = position, .playerId = rank->second, .value = -rank->first});
    return entries;
}

std::vector<Leaderboards::Entry> Leaderboards::FromTop(const std::string& statistic, std::int64_t start,
                                                       std::int64_t count) const {
    return Range(boards.at(statistic), start, count);
}

std::vector<Leaderboards::Entry> Leaderboards::AroundPlayer(const std::string& statistic, const std::string& playerId,
                                                            std::int64_t count) const {
    const Board& board = boards.at(statistic);
    const auto value = board.values.find(playerId);
    if (value == board.values.end()) return {};
    const auto position = static_cast<std::int64_t>(board.ranks.order_of_key({-value->second, playerId}));
    const auto size = static_cast<std::int64_t>(board.ranks.size());
    // Of 10 entries with a count of 5, position 4 starts at 2, position 8 starts at 5 so that the
    // window stays full, and position 1 starts at 0. With fewer entries than count, size - count
    // is negative and the start is 0.
    const std::int64_t start = std::max<std::int64_t>(0, std::min(position - (count - 1) / 2, size - count));
    return Range(board, start, count);
}

}  // namespace polvera::services
