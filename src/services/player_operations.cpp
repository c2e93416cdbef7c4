// Accounts, sessions, display names, per-player data and title data.
#include <cctype>

#include "services/backend_service.h"
#include "services/secrets.h"

namespace polvera::services {
namespace {

// This limit is handed to `Text` with the argument's name, as are the other limits for request
// text. The limits on stored data are tested in this file instead.
constexpr std::size_t kMaxDeviceIdBytes = 128;
constexpr std::size_t kMaxDisplayNameBytes = 64;
constexpr std::size_t kMaxDisplayNameCharacters = 25;
constexpr std::size_t kMinDisplayNameCharacters = 3;
constexpr std::size_t kMaxDataKeyBytes = 64;
constexpr std::size_t kMaxDataValueBytes = 4096;
constexpr std::size_t kMaxDataKeysPerUpdate = 20;
constexpr std::int64_t kMaxDataKeysPerPlayer = 100;
constexpr std::size_t kMaxKeysAsked = 100;

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "é" is C3
// A9: C3 counts, A9 masks to 0x80 and does not, so the result is 1.
std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsDataKey(std::string_view key) {
    return !key.empty() && key.size() <= kMaxDataKeyBytes && std::ranges::all_of(key, [](char c) {
        // The cast matters: `isalnum` is undefined for a negative `char`, which a byte above 0x7F
        // can be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
}

/// The optional "keys" argument: the set of keys asked for, or none for all.
std::optional<std::set<std::string>> KeysAsked(const Arguments& arguments) {
    // None and an empty set differ for the callers: none selects every key, an empty set selects
    // nothing.
    if (!arguments.Has("keys")) return std::nullopt;
    std::set<std::string> keys;
    for (const nlohmann::json& key : arguments.Array("keys", kMaxKeysAsked)) {
        // `is_string` has to come first, since `get_ref` throws a type error of its own on any
        // other JSON value.
        if (!key.is_string() || !IsDataKey(key.get_ref<const std::string&>()))
            Arguments::Invalid("keys", "a list of data keys");
        keys.insert(key.get<std::string>());
    }
    return keys;
}

}  // namespace

nlohmann::json BackendService::Login(const Call& call) {
    const std::string deviceId = call.arguments.Text("deviceId", kMaxDeviceIdBytes);
    const bool createAccount = call.arguments.Flag("createAccount", false);
    // The table holds this hash and not the device id, so the lookup and the insert below must
    // both use the same "login" label.
    const std::string loginHash = HashOf("login", deviceId);

    SqlDatabase::Transaction transaction(database);
    auto found = database.Prepare("SELECT id, display_name FROM players WHERE login_hash = ?", {loginHash});
    std::string playerId;
    std::string displayName;
    // Columns can be read only after `Next` has found a row. For a new account `displayName`
    // therefore stays empty, and the reply carries it so.
    const bool known = found.Next();
    if (known) {
        playerId = found.Text(0);
        displayName = found.Text(1);
    } else {
        if (!createAccount) throw RequestError(404, "AccountNotFound", "no account has this login");
        playerId = NewPlayerId();
        database.Run("INSERT INTO players (id, login_hash, created) VALUES (?, ?, ?)", {playerId, loginHash, call.now});
    }
    const std::string ticket = NewSessionTicket();
    // Clears the expired sessions of all players, not just this one's. A session whose `expires`
    // equals `call.now` is already over. The player's other unexpired sessions stay valid beside
    // the new one.
    database.Run("DELETE FROM sessions WHERE expires <= ?", {call.now});
    // Only the ticket's hash is stored; the ticket itself leaves in the reply and cannot be read
    // back from this table.
    database.Run("INSERT INTO sessions (ticket_hash, player_id, expires) VALUES (?, ?, ?)",
                 {HashOf("ticket", ticket), playerId, call.now + settings.sessionSeconds});
    transaction.Commit();
    return {{"playerId", playerId}, {"sessionTicket", ticket}, {"newlyCreated", !known}, {"displayName", displayName}};
}

nlohmann::json BackendService::UpdateDisplayName(const Call& call) {
    const std::string name = call.arguments.Text("displayName", kMaxDisplayNameBytes);
    const std::size_t characters = CharacterCount(name);
    if (characters < kMinDisplayNameCharacters || characters > kMaxDisplayNameCharacters)
        Arguments::Invalid("displayName", "3 to 25 characters");
    database.Run("UPDATE players SET display_name = ? WHERE id = ?", {name, call.playerId});
    return {{"displayName", name}};
}

nlohmann::json BackendService::GetUserData(const Call& call) {
    const auto keys = KeysAsked(call.arguments);
    nlohmann::json data = nlohmann::json::object();
    auto rows = database.Prepare("SELECT key, value FROM player_data WHERE player_id = ?", {call.playerId});
    while (rows.Next()) {
        std::string key = rows.Text(0);
        if (!keys || keys->contains(key)) data[std::move(key)] = rows.Text(1);
    }
    return {{"data", std::move(data)}};
}

nlohmann::json BackendService::UpdateUserData(const Call& call) {
    const nlohmann::json& data = call.arguments.Object("data");
    if (data.empty() || data.size() > kMaxDataKeysPerUpdate) Arguments::Invalid("data", "1 to 20 keys");
    // Every entry is checked before the transaction opens, so a bad last key is found before
    // anything is written.
    for (const auto& [key, value] : data.items()) {
        if (!IsDataKey(key)) Arguments::Invalid("data", "keyed by letters, digits, blanks and _ - .");
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxDataValueBytes)
            Arguments::Invalid("data." + key, "text of at most 4096 bytes");
    }

    SqlDatabase::Transaction transaction(database);
    for (const auto& [key, value] : data.items()) {
        database.Run(
            "INSERT INTO player_data (player_id, key, value) VALUES (?, ?, ?) "
            "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
            {call.playerId, key, value.get_ref<const std::string&>()});
    }
    // Counted after the upserts because only then is it known which keys were new. A player with
    // 100 keys may overwrite 20 of them and still has 100; one new key makes 101, and the throw
    // comes before `Commit`.
    auto count = database.Prepare("SELECT COUNT(*) FROM player_data WHERE player_id = ?", {call.playerId});
    count.Next();
    if (count.Int(0) > kMaxDataKeysPerPlayer)
        throw RequestError(409, "TooMuchData", "a player keeps at most 100 data keys");
    transaction.Commit();
    return nlohmann::json::object();
}

// Reads the settings and not the database, so the answer depends only on the keys asked for and
// not on the player.
nlohmann::json BackendService::GetTitleData(const Call& call) {
    const auto keys = KeysAsked(call.arguments);
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : settings.titleData) {
        if (!keys || keys->contains(key)) data[key] = value;
    }
    return {{"data", std::move(data)}};
}

}  // namespace polvera::services
