/*
 * Runs the backend's named operations on an SQLite database, one request at a time. A request goes
 * from HandleText, or straight from a caller with a parsed document, to Handle, which takes the
 * mutex, and on to Dispatch, which finds the operation in a table, checks the session ticket where
 * one is needed and calls the member function. Errors travel as exceptions and become a
 * ServiceAnswer in Handle. The constructor first brings the database file to the current schema,
 * because everything else reads those tables.
 */
#include "services/backend_service.h"

#include <array>

#include "services/secrets.h"

namespace polvera::services {
namespace {

constexpr int kSchemaVersion = 2;

// The tables of version 1. Files already at version 1 or later never run this script, so a change
// to it would reach new files only; additions belong in a script for a new version. The key of
// statistics leaves out period, so a player has one row per statistic, whatever the period.
constexpr const char* kSchema = R"(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    login_hash TEXT NOT NULL UNIQUE,
    display_name TEXT,
    created INTEGER NOT NULL);
CREATE TABLE sessions (
    ticket_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players (id),
    expires INTEGER NOT NULL);
CREATE INDEX sessions_by_expiry ON sessions (expires);
CREATE TABLE player_data (
    player_id TEXT NOT NULL REFERENCES players (id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player_id, key));
CREATE TABLE statistics (
    name TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players (id),
    value INTEGER NOT NULL,
    period INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    PRIMARY KEY (name, player_id));
CREATE TABLE currencies (
    player_id TEXT NOT NULL REFERENCES players (id),
    code TEXT NOT NULL,
    balance INTEGER NOT NULL,
    recharge_at INTEGER,
    PRIMARY KEY (player_id, code));
CREATE TABLE consent_subjects (
    subject_hash TEXT PRIMARY KEY,
    verified INTEGER NOT NULL,
    consent INTEGER NOT NULL,
    first_recorded INTEGER NOT NULL,
    last_recorded INTEGER NOT NULL);
CREATE TABLE consent_records (
    id INTEGER PRIMARY KEY,
    subject_hash TEXT NOT NULL REFERENCES consent_subjects (subject_hash),
    notices TEXT NOT NULL,
    consent INTEGER NOT NULL,
    recorded INTEGER NOT NULL);
)";

/// What each version adds to the one before.
constexpr const char* kSchemaSince2 = R"(
CREATE TABLE purchases (
    order_id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players (id),
    product_id TEXT NOT NULL,
    recorded INTEGER NOT NULL);
)";

// Opens the file and upgrades it in one transaction, so a failure part-way leaves the old tables
// and version number. A new file reports version 0 and gets both scripts, a file at 1 gets only
// the second, a file at 2 is left as it is, and a file at 3 is refused.
SqlDatabase OpenDatabase(const std::filesystem::path& file) {
    SqlDatabase database(file);
    SqlDatabase::Transaction transaction(database);
    auto version = database.Prepare("PRAGMA user_version");
    version.Next();
    const std::int64_t found = version.Int(0);
    if (found > kSchemaVersion)
        throw DatabaseError(file.string() + " was made by a newer service (schema " + std::to_string(found) + ")");
    if (found == 0) database.RunScript(kSchema);
    if (found < 2) database.RunScript(kSchemaSince2);
    if (found < kSchemaVersion) database.RunScript(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    transaction.Commit();
    return database;
}

}  // namespace

const BackendService::OperationInfo* BackendService::FindOperation(std::string_view name) {
    // The last value says whether Dispatch demands a live session before the call. The array's
    // size has to follow the number of rows. Being static, the table outlives every pointer
    // FindOperation returns.
    static constexpr std::array<OperationInfo, 16> kOperations{{
        {"Login", &BackendService::Login, false},
        {"UpdateDisplayName", &BackendService::UpdateDisplayName, true},
        {"GetUserData", &BackendService::GetUserData, true},
        {"UpdateUserData", &BackendService::UpdateUserData, true},
        {"GetTitleData", &BackendService::GetTitleData, true},
        {"UpdateStatistics", &BackendService::UpdateStatistics, true},
        {"GetLeaderboard", &BackendService::GetLeaderboard, true},
        {"GetLeaderboardAroundPlayer", &BackendService::GetLeaderboardAroundPlayer, true},
        {"GetInventory", &BackendService::GetInventory, true},
        {"AddVirtualCurrency", &BackendService::AddVirtualCurrency, true},
        {"SubtractVirtualCurrency", &BackendService::SubtractVirtualCurrency, true},
        {"LookUpCountry", &BackendService::LookUpCountry, false},
        {"RecordConsent", &BackendService::RecordConsent, false},
        {"ConsentWeb", &BackendService::ConsentWeb, false},
        {"Probe", &BackendService::Probe, false},
        {"ValidatePurchase", &BackendService::ValidatePurchase, true},
    }};
    const auto found = std::ranges::find(kOperations, name, &OperationInfo::name);
    return found == kOperations.end() ? nullptr : &*found;
}

// Members are initialised in the order the class declares them, so settings, now and database have
// to be declared before leaderboards and wallet, which are built from them. The parameters are
// moved from, hence this->settings and this->now().
BackendService::BackendService(const std::filesystem::path& file, ServiceSettings settings, Clock now)
    : settings(std::move(settings)),
      now(std::move(now)),
      database(OpenDatabase(file)),
      leaderboards(database, this->settings.statistics, this->now()),
      wallet(database, this->settings.currencies) {
    InitialiseSecrets();
}

// Returns the table's name for the operation, not the request's text, so a caller can log it. A
// discarded document, a missing or non-string name and an unlisted one all give "unknown".
std::string_view BackendService::OperationName(const nlohmann::json& request) {
    if (request.is_object()) {
        const auto name = request.find("operation");
        if (name != request.end() && name->is_string()) {
            if (const OperationInfo* operation = FindOperation(name->get_ref<const std::string&>()))
                return operation->name;
        }
    }
    return "unknown";
}

ServiceAnswer BackendService::HandleText(std::string_view requestText) {
    // Checked before parsing, so oversized text costs no parsing. Handle measures the document
    // again in its dumped form, which can differ in length, for example by its white space.
    if (requestText.size() > kMaxRequestBytes)
        return ServiceAnswer::Failure(413, "TooLarge", "the request is larger than the service reads");
    // The parser rejects text that is not UTF-8, so every stored text can be written back out.
    nlohmann::json request = nlohmann::json::parse(requestText, nullptr, false);
    if (request.is_discarded()) return ServiceAnswer::Failure(400, "Malformed", "the request is not JSON");
    return Handle(request);
}

ServiceAnswer BackendService::Handle(const nlohmann::json& request) {
    try {
        // A document built in memory may hold text that is not UTF-8; writing it out finds that.
        if (request.dump().size() > kMaxRequestBytes)
            return ServiceAnswer::Failure(413, "TooLarge", "the request is larger than the service reads");
        // Held until Dispatch returns. Dispatch and SessionPlayer take no lock themselves and rely
        // on this one.
        const std::lock_guard lock(mutex);
        return Dispatch(request);
    } catch (const RequestError& error) {
        // A RequestError carries its own status, code and message to the client; the handlers
        // below send fixed texts instead of the exception's own.
        return ServiceAnswer::Failure(error.status, error.code, error.what());
    } catch (const nlohmann::json::exception&) {
        return ServiceAnswer::Failure(400, "Malformed", "the request holds text that is not UTF-8");
    } catch (const DatabaseError&) {
        return ServiceAnswer::Failure(500, "ServiceFault", "the service could not store the change");
    } catch (const std::exception&) {
        // Whatever else went wrong rolled its transaction back; the caller, a server thread or the game's worker,
        // goes on serving.
        return ServiceAnswer::Failure(500, "ServiceFault", "the service failed");
    }
}

// The checks run in a fixed order: a request without a named operation gets 400, an unlisted name
// 404, and only then is the ticket looked at, so an unknown operation gets 404 even without a
// ticket.
ServiceAnswer BackendService::Dispatch(const nlohmann::json& request) {
    if (!request.is_object() || !request.contains("operation") || !request["operation"].is_string())
        return ServiceAnswer::Failure(400, "Malformed", "the request names no operation");
    const OperationInfo* operation = FindOperation(request["operation"].get_ref<const std::string&>());
    if (!operation) return ServiceAnswer::Failure(404, "UnknownOperation", "no such operation");

    // Static, so that the reference below can stand for absent arguments, as in a bare
    // {"operation": "Probe"}, without copying those that are present.
    static const nlohmann::json kNoArguments = nlohmann::json::object();
    const nlohmann::json& arguments = request.contains("arguments") ? request["arguments"] : kNoArguments;
    // Read once, so the session check and the operation work with the same moment.
    const std::int64_t time = now();
    std::string playerId = operation->needsSession ? SessionPlayer(request, time) : std::string();
    const Call call{.playerId = std::move(playerId), .arguments = Arguments(arguments), .now = time};
    return ServiceAnswer::Success((this->*operation->run)(call));
}

// Takes the mutex itself, unlike SessionPlayer. Text that does not have a ticket's form is turned
// away before the lock and the query. A failing database counts as no session.
bool BackendService::IsLiveSession(std::string_view ticket) {
    if (!IsSessionTicket(ticket)) return false;
    try {
        const std::lock_guard lock(mutex);
        auto session = database.Prepare("SELECT 1 FROM sessions WHERE ticket_hash = ? AND expires > ?",
                                        {HashOf("ticket", ticket), now()});
        return session.Next();
    } catch (const std::exception&) {
        return false;
    }
}

std::string BackendService::SessionPlayer(const nlohmann::json& request, std::int64_t time) {
    const auto ticket = request.find("ticket");
    if (ticket == request.end() || !ticket->is_string() || !IsSessionTicket(ticket->get_ref<const std::string&>()))
        throw RequestError(401, "NotAuthorised", "a session ticket is needed");
    // Sessions are looked up by the ticket's hash, so the row must have been stored with the same
    // "ticket" label. The comparison is strict: a session with expires 1000 is live at 999 and
    // over at 1000.
    auto session = database.Prepare("SELECT player_id FROM sessions WHERE ticket_hash = ? AND expires > ?",
                                    {HashOf("ticket", ticket->get_ref<const std::string&>()), time});
    if (!session.Next()) throw RequestError(401, "NotAuthorised", "the session ticket is unknown or has expired");
    return session.Text(0);
}

}  // namespace polvera::services
