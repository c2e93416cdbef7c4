#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/service_settings.h"
#include "services/sql_database.h"

namespace polvera::services {

/// The statistics of every player, kept in the database and mirrored in memory in rank order, so that a player's
/// position is found in logarithmic time however many players there are.
class Leaderboards {
public:
    struct Entry {
        std::int64_t position = 0;  // 0-based
        std::string playerId;
        std::int64_t value = 0;
    };
    /// A value written inside a transaction, to be mirrored once the transaction has committed.
    struct Change {
        std::string statistic;
        std::string playerId;
        std::int64_t value = 0;
    };

    Leaderboards(SqlDatabase& database, const std::map<std::string, StatisticRule>& rules, std::int64_t now);

    bool Knows(const std::string& statistic) const { return boards.contains(statistic); }
    /// Starts a weekly board over once its week has passed; the caller holds no transaction.
    void StartNewWeek(const std::string& statistic, std::int64_t now);
    /// Aggregates a sent value into the player's stored one, in the caller's transaction.
    Change Write(const std::string& statistic, const std::string& playerId, std::int64_t sent, std::int64_t now);
    void Apply(const Change& change);

    std::vector<Entry> FromTop(const std::string& statistic, std::int64_t start, std::int64_t count) const;
    /// A window of count entries with the player in it, as near its middle as the ends allow; empty when the player
    /// has no value yet.
    std::vector<Entry> AroundPlayer(const std::string& statistic, const std::string& playerId,
                                    std::int64_t count) const;

    /// Monday-based week number of a time in seconds since 1970 UTC.
    static std::int64_t WeekOf(std::int64_t seconds);

private:
    // Higher values first; equal values in player id order, so that every reader sees the same order.
    using RankKey = std::pair<std::int64_t, std::string>;
    using RankTree = __gnu_pbds::tree<RankKey, __gnu_pbds::null_type, std::less<RankKey>, __gnu_pbds::rb_tree_tag,
                                      __gnu_pbds::tree_order_statistics_node_update>;
    struct Board {
        StatisticRule rule;
        std::int64_t period = 0;
        RankTree ranks;
        std::unordered_map<std::string, std::int64_t> values;
    };

    std::int64_t PeriodOf(const Board& board, std::int64_t now) const { return board.rule.weekly ? WeekOf(now) : 0; }
    std::vector<Entry> Range(const Board& board, std::int64_t start, std::int64_t count) const;

    SqlDatabase& database;
    std::map<std::string, Board> boards;
};

}  // namespace polvera::services
