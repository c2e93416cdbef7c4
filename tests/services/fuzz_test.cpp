/*
 * Sends thousands of damaged requests to a running server and checks after each one that it gave
 * no server error and that a refusal left the database as it was. Mutator makes the damage from a
 * fixed seed, first in the JSON tree and then sometimes in the bytes. Contents dumps the tables
 * through a second connection, and each round's dump is compared with the one before it. Requests
 * go out one at a time, so a difference between two dumps can be laid to the latest request. A
 * second player, whose ticket is in none of the seeds, shows whether one player can reach
 * another's rows.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "services/backend_server.h"
#include "services/service_fixture.h"
#include "services/sql_database.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

constexpr int kRequests = 10'000;

/// Every stored row of the service's file, as one text; for one player's rows only when a player id is given.
std::string Contents(SqlDatabase& database, const std::string& onlyPlayer = {}) {
    // The order of the columns matters: Contents takes a table as belonging to players only if its
    // list begins with the player's column.
    static const char* const kTables[][2] = {
        {"players", "id, login_hash, display_name, created"},
        {"sessions", "ticket_hash, player_id, expires"},
        {"player_data", "player_id, key, value"},
        {"statistics", "player_id, name, value, period, updated"},
        {"currencies", "player_id, code, balance, recharge_at"},
        {"consent_subjects", "subject_hash, verified, consent, first_recorded, last_recorded"},
        {"consent_records", "subject_hash, notices, consent, recorded"},
    };
    std::string contents;
    for (const auto& [table, columns] : kTables) {
        const std::string playerColumn = std::string(table) == "players" ? "id" : "player_id";
        // For example, "player_id, key, value" begins with player_id and is kept, while the
        // consent tables begin with subject_hash and are skipped when one player is asked for.
        const bool perPlayer = std::string(columns).find(playerColumn) == 0;
        if (!onlyPlayer.empty() && !perPlayer) continue;
        std::string sql = "SELECT " + std::string(columns) + " FROM " + table;
        if (!onlyPlayer.empty()) sql += " WHERE " + playerColumn + " = ?";
        // A fixed order makes two dumps of unchanged tables equal as text.
        sql += " ORDER BY rowid";
        auto rows = onlyPlayer.empty() ? database.Prepare(sql) : database.Prepare(sql, {std::string_view(onlyPlayer)});
        // The number of columns is the commas plus one: "player_id, key, value" has two commas, so
        // three columns are read.
        const int count = static_cast<int>(std::ranges::count(std::string_view(columns), ',')) + 1;
        contents += table;
        while (rows.Next()) {
            for (int column = 0; column < count; ++column) contents += '|' + rows.Text(column);
            contents += '\n';
        }
    }
    return contents;
}

/// Mutations of valid requests: values swapped for others of any kind, members dropped or added, bytes changed,
/// bodies cut short or blown up, and now and then the HTTP request itself damaged.
class Mutator {
public:
    // The same seed gives the same series of choices, so a failing round can be run again.
    explicit Mutator(std::uint32_t seed) : random(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    Json Value(int depth = 0) {
        // Below depth 2 only the plain values 0 to 9 can be drawn, so nesting ends at depth 3 at
        // the latest.
        switch (Int(0, depth > 2 ? 9 : 11)) {
            case 0: return nullptr;
            case 1: return Chance(0.5);
            case 2: return Int(-10, 200);
            // The two lowest signed 64-bit numbers; the next case gives the two highest unsigned
            // ones, which no signed 64-bit integer can hold.
            case 3: return std::numeric_limits<std::int64_t>::min() + Int(0, 1);
            case 4: return std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(Int(0, 1));
            case 5: return 1e308 * (Chance(0.5) ? 1 : -1);
            case 6: return 0.5;
            // Up to 5000 characters, which goes past the 4097 that player data refuses.
            case 7: return std::string(static_cast<std::size_t>(Int(0, 5000)), static_cast<char>(Int(32, 126)));
            case 8:
                return Pick<const char*>({"TI", "Best Score Totals", "Multiplayer Rating", "Win",
                                          "'; DROP TABLE players; --", "<script>", "../../etc/passwd", "Login", ""});
            case 9: return std::string(1, static_cast<char>(Int(1, 31)));
            case 10: return Json::array({Value(depth + 1), Value(depth + 1)});
            default: return Json{{"statistic", Value(depth + 1)}, {"value", Value(depth + 1)}};
        }
    }

    template <typename T>
    T Pick(std::initializer_list<T> items) {
        // Int includes both ends, hence the minus one; the list must not be empty.
        return items.begin()[Int(0, static_cast<int>(items.size()) - 1)];
    }

    /// Replaces, removes or adds one node somewhere in the document.
    void MutateTree(Json& node) {
        // Goes down into a random child seven times in ten, so the change may land at any level,
        // the whole request included.
        if ((node.is_object() || node.is_array()) && !node.empty() && Chance(0.7)) {
            auto child = node.begin();
            std::advance(child, Int(0, static_cast<int>(node.size()) - 1));
            if (Chance(0.15)) {
                // An object's member is erased by key, an array's by index, because key() throws
                // on an array's iterator.
                if (node.is_object()) {
                    node.erase(child.key());
                } else {
                    node.erase(static_cast<std::size_t>(std::distance(node.begin(), child)));
                }
                // The child was just erased, so its iterator must not be used again.
                return;
            }
            MutateTree(*child);
            return;
        }
        if (node.is_object() && Chance(0.3)) {
            // Overwrites the member if the object already has it, and otherwise adds it.
            node[Pick<const char*>({"operation", "ticket", "arguments", "playerId", "extra"})] = Value();
            return;
        }
        if (node.is_string() && Chance(0.5) && !node.get_ref<const std::string&>().empty()) {
            std::string& text = node.get_ref<std::string&>();
            text[static_cast<std::size_t>(Int(0, static_cast<int>(text.size()) - 1))] = static_cast<char>(Int(32, 126));
            return;
        }
        // Reached by numbers, booleans and nulls, and by strings and containers that the chances
        // above passed over.
        node = Value();
    }

    std::string MutateBytes(std::string bytes) {
        switch (Int(0, 4)) {
            case 0: return bytes.substr(0, static_cast<std::size_t>(Int(0, static_cast<int>(bytes.size()))));
            case 1: return bytes + bytes.substr(0, static_cast<std::size_t>(Int(0, static_cast<int>(bytes.size()))));
            // Blanks after a JSON document leave it valid, so this tries the size of a body and
            // not its syntax.
            case 2: return bytes + std::string(70 * 1024, ' ');
            default:
                // Cases 3 and 4 both come here. The test for empty text keeps Int from being given
                // the range 0 to -1.
                for (int count = Int(1, 6); count > 0 && !bytes.empty(); --count)
                    bytes[static_cast<std::size_t>(Int(0, static_cast<int>(bytes.size()) - 1))] =
                        static_cast<char>(Int(0, 255));
                return bytes;
        }
    }

private:
    std::mt19937 random;
};

/// Sends bytes as they are over a new connection and returns the answer's status, or 0 when no whole status line came
/// back (the request may then have been served or not).
int SendRaw(int port, const std::string& bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // A failed connection leaves the answer empty and so ends in 0. MSG_NOSIGNAL keeps a server
    // that has already hung up from ending the test with SIGPIPE.
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)!send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Tells the server that no more bytes will come, while the answer can still be read; a
        // request cut short then ends at once.
        shutdown(socket, SHUT_WR);
        char chunk[256];
        for (ssize_t got = 0; answer.size() < 12 && (got = recv(socket, chunk, sizeof chunk, 0)) > 0;)
            answer.append(chunk, static_cast<std::size_t>(got));
    }
    close(socket);
    // "HTTP/1.1 404" is 12 characters with the status at offset 9, and atoi stops at whatever
    // follows the digits.
    return answer.size() >= 12 && answer.starts_with("HTTP/1.") ? std::atoi(answer.c_str() + 9) : 0;
}

/// Serves on a thread of its own until the test ends, however it ends.
struct ServingThread {
    explicit ServingThread(BackendServer& server) : server(server), thread([&server] { server.Run(); }) {}
    ~ServingThread() {
        // Stopping comes before joining, as the thread ends only when Run returns; a thread
        // destroyed without being joined would end the whole program.
        server.Stop();
        thread.join();
    }
    BackendServer& server;
    std::thread thread;
};

class ServiceFuzzTest : public ServiceTest {
protected:
    ServiceFuzzTest() : ServiceTest(Settings()) {}

    // Static because it is called to build the base class, before this object exists.
    static ServiceSettings Settings() {
        ServiceSettings settings;
        settings.countryCode = "IT";
        settings.consentKey = "consentkey0123456789abcdefghijkl";
        return settings;
    }
};

TEST_F(ServiceFuzzTest, MutatedRequestsAreRefusedWithoutChangingAnything) {
    const std::string fuzzer = LogIn("fuzzer-device");
    const std::string other = LogIn("other-device");
    // LogIn returns only a ticket, so a second login is needed to learn the player id.
    const std::string otherId = Must("Login", "", {{"deviceId", "other-device"}})["playerId"];
    // Gives the other player a name, data, a score and a changed balance, so that damage in any of
    // those tables would show.
    Must("UpdateDisplayName", other, {{"displayName", "Other"}});
    Must("UpdateUserData", other, {{"data", {{"Win", "3"}, {"Lose", "1"}}}});
    Must("UpdateStatistics", other, {{"statistics", {{{"statistic", "Best Score Totals"}, {"value", 4000}}}}});
    Must("SubtractVirtualCurrency", other, {{"currency", "TI"}, {"amount", 2}});

    BackendServer server(*service, {.threads = 4, .timeoutSeconds = 1});
    // Declared after the server and so destroyed before it, even when an ASSERT leaves the test
    // early.
    const ServingThread serving(server);
    httplib::Client client("127.0.0.1", server.Port());
    // Longer than the server's own timeout of 1 second, so the server gives up on a stalled
    // request before the client does.
    client.set_read_timeout(5, 0);

    const Json record = {
        {"subject", {{"id", "fuzzer-device"}, {"verified", false}}},
        {"legal_notices", Json::array({{{"identifier", "privacy_policy"}}, {{"identifier", "consent"}}})},
        {"preferences", {{"consent", true}}}};
    // Valid requests that act only as the fuzzer. Each round copies one, so damage never builds up
    // from round to round.
    const std::vector<Json> seeds = {
        {{"operation", "Login"}, {"arguments", {{"deviceId", "fuzzer-device"}, {"createAccount", false}}}},
        {{"operation", "UpdateDisplayName"}, {"ticket", fuzzer}, {"arguments", {{"displayName", "Fuzzer"}}}},
        {{"operation", "GetUserData"}, {"ticket", fuzzer}, {"arguments", {{"keys", {"Win", "Lose"}}}}},
        {{"operation", "UpdateUserData"}, {"ticket", fuzzer}, {"arguments", {{"data", {{"Win", "1"}, {"Lose", "2"}}}}}},
        {{"operation", "GetTitleData"}, {"ticket", fuzzer}, {"arguments", Json::object()}},
        {{"operation", "UpdateStatistics"},
         {"ticket", fuzzer},
         {"arguments", {{"statistics", {{{"statistic", "Multiplayer Rating"}, {"value", 5}}}}}}},
        {{"operation", "GetLeaderboard"},
         {"ticket", fuzzer},
         {"arguments", {{"statistic", "Best Score Totals"}, {"start", 0}, {"count", 10}}}},
        {{"operation", "GetLeaderboardAroundPlayer"},
         {"ticket", fuzzer},
         {"arguments", {{"statistic", "Multiplayer Rating"}, {"count", 3}}}},
        {{"operation", "GetInventory"}, {"ticket", fuzzer}},
        {{"operation", "AddVirtualCurrency"}, {"ticket", fuzzer}, {"arguments", {{"currency", "TI"}, {"amount", 1}}}},
        {{"operation", "SubtractVirtualCurrency"},
         {"ticket", fuzzer},
         {"arguments", {{"currency", "TI"}, {"amount", 1}}}},
        {{"operation", "RecordConsent"}, {"arguments", {{"apiKey", settings.consentKey}, {"record", record}}}},
        {{"operation", "LookUpCountry"}},
    };

    SqlDatabase reader(folder / "backend.sqlite");
    const std::string otherBefore = Contents(reader, otherId);
    std::string contents = Contents(reader);
    Mutator mutator(20261229);
    int accepted = 0;
    for (int round = 0; round < kRequests; ++round) {
        Json request = seeds[static_cast<std::size_t>(mutator.Int(0, static_cast<int>(seeds.size()) - 1))];
        // Up to three changes on top of each other; some leave the request valid, so acceptance is
        // no error in itself.
        for (int count = mutator.Int(1, 3); count > 0; --count) mutator.MutateTree(request);
        // With the replace handler, dump writes a substitute for invalid UTF-8 and does not throw.
        // Truly broken bytes come from MutateBytes on the next line.
        std::string body = request.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (mutator.Chance(0.3)) body = mutator.MutateBytes(body);

        int status = 0;
        // Routes 0 to 3 take one round in twenty each; the other sixteen, about 8,000 of 10,000
        // rounds, post to the main address.
        const int route = mutator.Int(0, 19);
        if (route == 0) {
            std::string raw =
                "POST /backend HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                "Content-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body;
            // Content-Length was worked out before the damage, so the header and the body may
            // disagree.
            status = SendRaw(server.Port(), mutator.MutateBytes(raw));
        } else if (route == 1) {
            // The right key goes in the header, so the damaged body is what gets judged and not
            // the key.
            status = client.Post("/consent/", {{"ApiKey", settings.consentKey}}, body, "application/json")->status;
        } else if (route == 2) {
            const httplib::Params query = {{"fields", "countryCode,status"}, {"key", body.substr(0, 40)}};
            status = client.Get("/json/", query, {})->status;
        } else if (route == 3) {
            status = client.Put("/backend", body, "application/json")->status;
        } else {
            const auto answer = client.Post("/backend", body, "application/json");
            ASSERT_TRUE(answer) << "round " << round << ": no answer to " << body.substr(0, 200);
            status = answer->status;
        }
        // A status of 0, from a lost raw answer, passes here and is dealt with below.
        ASSERT_LT(status, 500) << "round " << round << ": " << body.substr(0, 200);

        std::string after = Contents(reader);
        if (status == 0) {
            contents = std::move(after);  // the answer was lost, so the request may or may not have been served
        } else if (status >= 400) {
            ASSERT_EQ(after, contents) << "round " << round << " was refused with " << status
                                       << " but changed data: " << body.substr(0, 200);
        } else {
            ++accepted;
            // An accepted request may change data, so the next round is compared with this newer
            // dump.
            contents = std::move(after);
        }
    }

    EXPECT_EQ(Contents(reader, otherId), otherBefore) << "no request of one player reaches another's data";
    // Too few accepted would mean that only the parsing is tested, too many that the mutations
    // hardly damage anything: the count has to lie between 50 and 5,000.
    EXPECT_GT(accepted, 50) << "the mutations still reach the operations";
    EXPECT_LT(accepted, kRequests / 2);
    EXPECT_EQ(client.Get("/probe")->status, 200);
    // Asks the service directly with the ticket from the start, which must still work and return
    // the first values.
    EXPECT_EQ(Call("GetUserData", other).body["data"]["data"], Json({{"Win", "3"}, {"Lose", "1"}}));
}

}  // namespace
}  // namespace polvera::services
