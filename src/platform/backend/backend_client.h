#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "platform/backend/backend_transport.h"

namespace polvera {

/// What a call to the online service answered: a value, or the failure that came instead. A failure covers the
/// service's own refusals as well as no answer, a late one and one that is not what the call expects.
template <typename T>
struct BackendResult {
    std::optional<T> value;
    std::string errorMessage;

    bool Ok() const { return value.has_value(); }
};

struct BackendLogin {
    std::string playerId;
    bool newlyCreated = false;
};

struct LeaderboardEntry {
    int position = 0;  // from 0
    std::string playerId;
    std::string displayName;
    std::int64_t value = 0;
};

struct BackendInventory {
    std::map<std::string, int> balances;  // by currency code
    /// By currency code, for each currency that is refilling: how long until the next unit arrives.
    std::map<std::string, double> secondsToRecharge;
};

/// The country look-up's answer: status "success" with the device's country code, or another status without one.
struct CountryAnswer {
    std::string status;
    std::string countryCode;
};

struct PurchaseValidation {
    bool valid = false;
    /// Why a receipt is not valid: "signature" (the store did not sign it) or "used" (counted before).
    std::string reason;
    std::string productId;
};

struct CurrencyChange {
    std::string currency;
    int balance = 0;
    int change = 0;
};

/// The game's end of its online service: accounts, names, player and title data, statistics, leaderboards and virtual
/// currencies. Nothing waits: each call returns at once, and its answer runs the callback in a later Update, on the
/// main thread. Session tickets and device ids stay in here and are never logged.
class BackendClient : public Service<BackendClient> {
public:
    template <typename T>
    using Callback = std::function<void(const BackendResult<T>&)>;
    using TextMap = std::map<std::string, std::string>;
    struct Done {};

    explicit BackendClient(std::unique_ptr<BackendTransport> transport) : transport(std::move(transport)) {}

    /// Once a frame: hands over the answers that have arrived.
    void Update() { transport->Poll(); }

    bool IsLoggedIn() const { return !sessionTicket.empty(); }
    /// The live session's ticket, empty when logged out; for the real-time connection, which admits only signed-in
    /// players. Never log it.
    const std::string& SessionTicket() const { return sessionTicket; }

    /// Creates the account when none has this device id and createAccount allows it.
    void LoginWithDeviceId(const std::string& deviceId, bool createAccount, Callback<BackendLogin> callback);
    void UpdateDisplayName(const std::string& displayName, Callback<std::string> callback);
    /// The player's data, every key.
    void GetUserData(Callback<TextMap> callback);
    void UpdateUserData(const TextMap& data, Callback<Done> callback);
    /// Every key.
    void GetTitleData(Callback<TextMap> callback);
    void UpdateStatistic(const std::string& statistic, int value, Callback<Done> callback);
    void GetLeaderboard(const std::string& statistic, int start, int count,
                        Callback<std::vector<LeaderboardEntry>> callback);
    void GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                    Callback<std::vector<LeaderboardEntry>> callback);
    void GetInventory(Callback<BackendInventory> callback);
    void AddVirtualCurrency(const std::string& currency, int amount, Callback<CurrencyChange> callback);
    void SubtractVirtualCurrency(const std::string& currency, int amount, Callback<CurrencyChange> callback);
    /// Asks whether the store signed this receipt (its JSON text and base64 signature) and it has not been counted.
    void ValidatePurchase(const std::string& receipt, const std::string& signature,
                          Callback<PurchaseValidation> callback);
    /// Whether the service can be reached at all; needs no login.
    void Probe(Callback<Done> callback);
    /// The country of the device's address; needs no login, but the look-up's key. The key is never logged.
    void LookUpCountry(const std::string& apiKey, Callback<CountryAnswer> callback);
    /// Posts a consent record (a JSON object) under the consent service's key; needs no login.
    void RecordConsent(const std::string& apiKey, const nlohmann::json& record, Callback<Done> callback);
    /// A request on one of the consent service's own paths, such as "/subjects/ID", whose parts are percent-encoded;
    /// the answer is the service's document.
    void CallConsentService(const std::string& apiKey, const std::string& method, const std::string& path,
                            const nlohmann::json& body, Callback<nlohmann::json> callback);

private:
    /// Turns the answer's "data" into T, or throws when it is not of the expected form.
    template <typename T>
    using Reader = std::function<T(const nlohmann::json& data)>;

    template <typename T>
    void Call(const char* operation, nlohmann::json arguments, Reader<T> read, Callback<T> callback);

    std::unique_ptr<BackendTransport> transport;
    std::string sessionTicket;
    /// Each login gets a number; answers to calls made under an older session do not end the newer one.
    int loginCount = 0;
};

}  // namespace polvera
