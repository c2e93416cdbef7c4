#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "services/leaderboards.h"
#include "services/service_answer.h"
#include "services/service_settings.h"
#include "services/sql_database.h"
#include "services/wallet.h"

namespace polvera::services {

/// The game's online service over one SQLite file: accounts and sessions, display names, player and title data,
/// statistics and leaderboards, virtual currencies, consent records, the country look-up and the reachability probe.
///
/// A request is a JSON document {"operation": NAME, "ticket": SESSION TICKET, "arguments": {...}}; the answer is a
/// ServiceAnswer. Every operation but Login, and the three that stand for outside services (LookUpCountry,
/// RecordConsent, Probe), needs the ticket of a live session and reaches only that session's player. A request that
/// fails changes nothing. Safe to call from many threads; calls run one at a time.
class BackendService {
public:
    /// Seconds since 1970 UTC on a clock that the player cannot move.
    using Clock = std::function<std::int64_t()>;

    /// Larger requests are refused with a 413 before they are read.
    static constexpr std::size_t kMaxRequestBytes = 64 * 1024;

    /// Creates or opens the file; a file of a newer schema throws DatabaseError.
    BackendService(const std::filesystem::path& file, ServiceSettings settings, Clock now);

    ServiceAnswer HandleText(std::string_view requestText);
    ServiceAnswer Handle(const nlohmann::json& request);

    /// Whether the ticket is that of a live session: the real-time service admits only players who are signed in.
    bool IsLiveSession(std::string_view ticket);

    /// The operation's own name when it is one, for logs; "unknown" otherwise, so that no sent text reaches a log.
    static std::string_view OperationName(const nlohmann::json& request);

private:
    struct Call {
        std::string playerId;  // empty for the calls that need no session
        Arguments arguments;
        std::int64_t now;
    };
    using Operation = nlohmann::json (BackendService::*)(const Call&);
    struct OperationInfo {
        std::string_view name;
        Operation run;
        bool needsSession;
    };
    static const OperationInfo* FindOperation(std::string_view name);

    ServiceAnswer Dispatch(const nlohmann::json& request);
    std::string SessionPlayer(const nlohmann::json& request, std::int64_t now);

    nlohmann::json Login(const Call& call);
    nlohmann::json UpdateDisplayName(const Call& call);
    nlohmann::json GetUserData(const Call& call);
    nlohmann::json UpdateUserData(const Call& call);
    nlohmann::json GetTitleData(const Call& call);
    nlohmann::json UpdateStatistics(const Call& call);
    nlohmann::json GetLeaderboard(const Call& call);
    nlohmann::json GetLeaderboardAroundPlayer(const Call& call);
    nlohmann::json GetInventory(const Call& call);
    nlohmann::json AddVirtualCurrency(const Call& call);
    nlohmann::json SubtractVirtualCurrency(const Call& call);
    nlohmann::json LookUpCountry(const Call& call);
    nlohmann::json RecordConsent(const Call& call);
    /// The consent service's own paths, for trying it by hand: reads of a record, a subject or a notice, and posts.
    nlohmann::json ConsentWeb(const Call& call);
    nlohmann::json Probe(const Call& call);
    nlohmann::json ValidatePurchase(const Call& call);

    nlohmann::json ChangeCurrency(const Call& call, std::int64_t sign);
    nlohmann::json Entries(const std::vector<Leaderboards::Entry>& entries);
    std::string StatisticArgument(const Call& call);
    static void CheckKey(const std::string& expected, const Call& call);

    std::mutex mutex;
    ServiceSettings settings;
    Clock now;
    SqlDatabase database;
    Leaderboards leaderboards;
    Wallet wallet;
};

}  // namespace polvera::services
