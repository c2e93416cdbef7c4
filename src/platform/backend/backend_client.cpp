/*
 * Turns each operation of the online service into a JSON request and its answer into a typed
 * result for a callback. The public methods only name the operation, pack the arguments and choose
 * a reader; Call does the sending, the error handling and the logging for them. A login stores the
 * session ticket that later requests carry. The login counter ties each answer to the login under
 * which it was sent, so that late answers cannot disturb a newer session.
 */
#include "platform/backend/backend_client.h"

#include "engine/core/log.h"

namespace polvera {
namespace {

// Call has already unwrapped the body's own "data", so the map sits one level deeper, as in
// {"data": {"data": {"key": "text"}}}. A value that is not a string throws, and the whole answer
// is then refused.
BackendClient::TextMap ReadTextMap(const nlohmann::json& data) {
    BackendClient::TextMap map;
    for (const auto& [key, value] : data.at("data").items()) map[key] = value.get<std::string>();
    return map;
}

std::vector<LeaderboardEntry> ReadEntries(const nlohmann::json& data) {
    std::vector<LeaderboardEntry> entries;
    for (const nlohmann::json& entry : data.at("entries")) {
        entries.push_back({.position = entry.at("position").get<int>(),
                           .playerId = entry.at("playerId").get<std::string>(),
                           .displayName = entry.at("displayName").get<std::string>(),
                           .value = entry.at("value").get<std::int64_t>()});
        // One negative position rejects the entire list; the exception becomes an error result in
        // Call, so callers do not get a partial board.
        if (entries.back().position < 0) throw std::out_of_range("position");
    }
    return entries;
}

CurrencyChange ReadChange(const nlohmann::json& data) {
    return {.currency = data.at("currency").get<std::string>(),
            .balance = data.at("balance").get<int>(),
            .change = data.at("change").get<int>()};
}

// The content is ignored, but Call still looks up "data" in the body, so a success without that
// key is reported as an error.
BackendClient::Done ReadNothing(const nlohmann::json&) {
    return {};
}

CountryAnswer ReadCountry(const nlohmann::json& data) {
    CountryAnswer answer{.status = data.at("status").get<std::string>()};
    // The code may be absent and then stays at its default. If the key is present it must hold a
    // string: a JSON null throws and fails the call.
    if (const auto code = data.find("countryCode"); code != data.end()) answer.countryCode = code->get<std::string>();
    return answer;
}

PurchaseValidation ReadValidation(const nlohmann::json& data) {
    // Only the verdict is required; reason and product are filled in when the service sends them.
    PurchaseValidation answer{.valid = data.at("valid").get<bool>()};
    if (const auto reason = data.find("reason"); reason != data.end()) answer.reason = reason->get<std::string>();
    if (const auto product = data.find("productId"); product != data.end())
        answer.productId = product->get<std::string>();
    return answer;
}

}  // namespace

// The client must outlive its pending requests, because the answer's handler uses this. The
// handler also keeps the operation's name as a bare pointer, so pass a string literal.
template <typename T>
void BackendClient::Call(const char* operation, nlohmann::json arguments, Reader<T> read, Callback<T> callback) {
    nlohmann::json request = {{"operation", operation}, {"arguments", std::move(arguments)}};
    // Without a ticket the key is left out altogether, as in a first login.
    if (!sessionTicket.empty()) request["ticket"] = sessionTicket;
    // Remembered so that a 401 clears only the ticket of its own session. If a request leaves
    // under login 1 and login 2 starts before its 401 arrives, 1 differs from 2 and the ticket is
    // kept.
    const int session = loginCount;
    transport->Send(std::move(request), [this, operation, session, read = std::move(read),
                                         callback = std::move(callback)](int status, const nlohmann::json& body) {
        BackendResult<T> result;
        if (status >= 200 && status < 300) {
            // Readers report bad content by throwing, and everything they throw ends here. The
            // callback runs outside this block, so its own exceptions are not mistaken for a bad
            // answer.
            try {
                result.value = read(body.at("data"));
            } catch (const std::exception&) {
                result.errorMessage = "the service's answer is not understood";
            }
        } else if (status == 0) {
            result.errorMessage = "the service cannot be reached";
        } else {
            // A body that is not an object yields no match, so a refusal without JSON details
            // falls back to the general text.
            const auto message = body.find("message");
            result.errorMessage =
                message != body.end() && message->is_string() ? message->get<std::string>() : "the service refused";
            // A session that the service no longer knows is over: the game is offline until it logs in again.
            if (status == 401 && session == loginCount) sessionTicket.clear();
        }
        if (!result.Ok()) Log::Info("online service: {} failed: {}", operation, result.errorMessage);
        // The callback may be empty, for calls whose outcome nobody waits for; failures are logged
        // before it runs.
        if (callback) callback(result);
    });
}

void BackendClient::LoginWithDeviceId(const std::string& deviceId, bool createAccount,
                                      Callback<BackendLogin> callback) {
    // Counted up before Call takes its own copy, so the login request belongs to the new session
    // and a 401 to it ends that session.
    const int session = ++loginCount;
    Call<BackendLogin>(
        "Login", {{"deviceId", deviceId}, {"createAccount", createAccount}},
        [this, session](const nlohmann::json& data) {
            BackendLogin login{.playerId = data.at("playerId").get<std::string>(),
                               .newlyCreated = data.at("newlyCreated").get<bool>()};
            std::string ticket = data.at("sessionTicket").get<std::string>();
            // Checked before the ticket is stored, so an unusable answer leaves the present ticket
            // as it was.
            if (login.playerId.empty() || ticket.empty()) throw std::invalid_argument("login");
            // When two logins overlap, only the later one may set the ticket. The earlier one
            // still reports its player to its callback.
            if (session == loginCount) sessionTicket = std::move(ticket);
            return login;
        },
        std::move(callback));
}

void BackendClient::UpdateDisplayName(const std::string& displayName, Callback<std::string> callback) {
    Call<std::string>(
        "UpdateDisplayName", {{"displayName", displayName}},
        [](const nlohmann::json& data) { return data.at("displayName").get<std::string>(); }, std::move(callback));
}

void BackendClient::GetUserData(Callback<TextMap> callback) {
    Call<TextMap>("GetUserData", nlohmann::json::object(), ReadTextMap, std::move(callback));
}

void BackendClient::UpdateUserData(const TextMap& data, Callback<Done> callback) {
    Call<Done>("UpdateUserData", {{"data", data}}, ReadNothing, std::move(callback));
}

void BackendClient::GetTitleData(Callback<TextMap> callback) {
    Call<TextMap>("GetTitleData", nlohmann::json::object(), ReadTextMap, std::move(callback));
}

void BackendClient::UpdateStatistic(const std::string& statistic, int value, Callback<Done> callback) {
    // The innermost pairs form one object and the braces around it make a list of one, such as
    // [{"statistic": "a", "value": 5}]. With one pair of braces fewer, the service would get a
    // bare object.
    Call<Done>("UpdateStatistics", {{"statistics", {{{"statistic", statistic}, {"value", value}}}}}, ReadNothing,
               std::move(callback));
}

void BackendClient::GetLeaderboard(const std::string& statistic, int start, int count,
                                   Callback<std::vector<LeaderboardEntry>> callback) {
    Call<std::vector<LeaderboardEntry>>("GetLeaderboard",
                                        {{"statistic", statistic}, {"start", start}, {"count", count}}, ReadEntries,
                                        std::move(callback));
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                               Callback<std::vector<LeaderboardEntry>> callback) {
    Call<std::vector<LeaderboardEntry>>("GetLeaderboardAroundPlayer", {{"statistic", statistic}, {"count", count}},
                                        ReadEntries, std::move(callback));
}

void BackendClient::GetInventory(Callback<BackendInventory> callback) {
    Call<BackendInventory>(
        "GetInventory", nlohmann::json::object(),
        [](const nlohmann::json& data) {
            BackendInventory inventory;
            // Both maps must be in the answer, even if empty; a missing one fails the call instead
            // of giving half an inventory.
            for (const auto& [code, balance] : data.at("virtualCurrency").items())
                inventory.balances[code] = balance.get<int>();
            for (const auto& [code, recharge] : data.at("rechargeTimes").items())
                inventory.secondsToRecharge[code] = recharge.at("secondsToRecharge").get<double>();
            return inventory;
        },
        std::move(callback));
}

void BackendClient::AddVirtualCurrency(const std::string& currency, int amount, Callback<CurrencyChange> callback) {
    Call<CurrencyChange>("AddVirtualCurrency", {{"currency", currency}, {"amount", amount}}, ReadChange,
                         std::move(callback));
}

// The amount goes out unchanged, and only the operation's name tells this from an addition. The
// balance in the result is the service's, not one computed here.
void BackendClient::SubtractVirtualCurrency(const std::string& currency, int amount,
                                            Callback<CurrencyChange> callback) {
    Call<CurrencyChange>("SubtractVirtualCurrency", {{"currency", currency}, {"amount", amount}}, ReadChange,
                         std::move(callback));
}

void BackendClient::Probe(Callback<Done> callback) {
    Call<Done>("Probe", nlohmann::json::object(), ReadNothing, std::move(callback));
}

// A rejected receipt is still an answered call: it arrives as a value with valid set to false, not
// as an error, so callers have to look at both.
void BackendClient::ValidatePurchase(const std::string& receipt, const std::string& signature,
                                     Callback<PurchaseValidation> callback) {
    Call<PurchaseValidation>("ValidatePurchase", {{"receipt", receipt}, {"signature", signature}}, ReadValidation,
                             std::move(callback));
}

void BackendClient::LookUpCountry(const std::string& apiKey, Callback<CountryAnswer> callback) {
    Call<CountryAnswer>("LookUpCountry", {{"apiKey", apiKey}}, ReadCountry, std::move(callback));
}

void BackendClient::RecordConsent(const std::string& apiKey, const nlohmann::json& record, Callback<Done> callback) {
    Call<Done>("RecordConsent", {{"apiKey", apiKey}, {"record", record}}, ReadNothing, std::move(callback));
}

void BackendClient::CallConsentService(const std::string& apiKey, const std::string& method, const std::string& path,
                                       const nlohmann::json& body, Callback<nlohmann::json> callback) {
    nlohmann::json arguments{{"apiKey", apiKey}, {"method", method}, {"path", path}};
    // A null body is left out of the request, while an empty object is sent as it is. The answer
    // is passed on as raw JSON, for the caller to interpret.
    if (!body.is_null()) arguments["body"] = body;
    Call<nlohmann::json>(
        "ConsentWeb", std::move(arguments), [](const nlohmann::json& data) { return data; }, std::move(callback));
}

}  // namespace polvera
