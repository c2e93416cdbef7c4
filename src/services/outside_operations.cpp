// The calls that stand for services outside the game's backend: the country look-up, the consent records and the
// reachability probe. They need no session: the game makes them before, or without, logging in.
#include "services/backend_service.h"
#include "services/secrets.h"

namespace polvera::services {
namespace {

constexpr std::size_t kMaxKeyBytes = 128;
constexpr std::size_t kMaxSubjectIdBytes = 128;
// The error text in RecordConsent spells this limit out as 8, so the two must change together.
constexpr std::size_t kMaxNotices = 8;
constexpr std::size_t kMaxNoticeBytes = 64;
constexpr std::size_t kMaxPathBytes = 512;
constexpr std::string_view kPrivacyPolicyVersions[] = {"1.0"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// A path's last part as it was before it was percent-encoded.
std::string DecodedPart(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            text += encoded[i];
            continue;
        }
        // The low digit is read only when the high one is valid, and that requires both to lie
        // inside the text, so a % near the end is refused without reading past it.
        const int high = i + 2 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(encoded[i + 2]) : -1;
        if (low < 0) throw RequestError(400, "Malformed", "a % in the path is not followed by two hex digits");
        // For %2F the digits are 2 and 15, so the character is 2 * 16 + 15 = 47, a slash. The
        // loop's own step then passes the third character.
        text += char(high * 16 + low);
        i += 2;
    }
    if (text.empty()) throw RequestError(404, "NotFound", "the path names nothing");
    return text;
}

}  // namespace

// An empty expected key means that the service asks for none. Otherwise a missing key and a wrong
// one get the same 403.
void BackendService::CheckKey(const std::string& expected, const Call& call) {
    if (expected.empty()) return;
    if (!call.arguments.Has("apiKey") || !SecretsMatch(call.arguments.Text("apiKey", kMaxKeyBytes), expected))
        throw RequestError(403, "WrongKey", "the key is not this service's");
}

nlohmann::json BackendService::LookUpCountry(const Call& call) {
    CheckKey(settings.lookUpKey, call);
    // Having no country set is an ordinary answer with the status fail, not a failed request.
    if (settings.countryCode.empty()) return {{"status", "fail"}};
    return {{"status", "success"}, {"countryCode", settings.countryCode}};
}

// Reads and checks the whole record before the transaction opens, then writes two tables: one row
// per subject with the latest choice, and one row per post as the history.
nlohmann::json BackendService::RecordConsent(const Call& call) {
    CheckKey(settings.consentKey, call);
    const Arguments record(call.arguments.Object("record"));
    const Arguments subject(record.Object("subject"));
    // Only this hash is stored, not the id itself. ConsentWeb must hash with the same "subject"
    // label to find the row again.
    const std::string subjectHash = HashOf("subject", subject.Text("id", kMaxSubjectIdBytes));
    const bool verified = subject.Flag("verified", false);
    const bool consent = Arguments(record.Object("preferences")).Flag("consent", false);
    const nlohmann::json& notices = record.Array("legal_notices", kMaxNotices);
    std::string identifiers;
    for (const nlohmann::json& notice : notices) {
        const std::string identifier = Arguments(notice).Text("identifier", kMaxNoticeBytes);
        // Identifiers are joined in the order sent, so notices a and b are stored as "a,b".
        identifiers += (identifiers.empty() ? "" : ",") + identifier;
    }
    if (identifiers.empty()) Arguments::Invalid("legal_notices", "a list of 1 to 8 notices");

    // Each post adds a record; the subject keeps the latest choice.
    SqlDatabase::Transaction transaction(database);
    // ?4 fills both times on the first post. A later post leaves first_recorded out of its update,
    // so the time of the first choice survives.
    database.Run(
        "INSERT INTO consent_subjects (subject_hash, verified, consent, first_recorded, last_recorded) "
        "VALUES (?1, ?2, ?3, ?4, ?4) ON CONFLICT (subject_hash) DO UPDATE SET verified = excluded.verified, "
        "consent = excluded.consent, last_recorded = excluded.last_recorded",
        {subjectHash, std::int64_t{verified}, std::int64_t{consent}, call.now});
    database.Run("INSERT INTO consent_records (subject_hash, notices, consent, recorded) VALUES (?, ?, ?, ?)",
                 {subjectHash, identifiers, std::int64_t{consent}, call.now});
    transaction.Commit();
    return {{"recorded", true}, {"consent", consent}};
}

// Tries the paths in turn and answers with the first that fits; whatever fits none reaches the 404
// at the end.
nlohmann::json BackendService::ConsentWeb(const Call& call) {
    CheckKey(settings.consentKey, call);
    const std::string method = call.arguments.Text("method", 8);
    const std::string path = call.arguments.Text("path", kMaxPathBytes);
    // Gives what follows the prefix when that is a single part: "/consent/12" gives "12", and
    // "/consent/12/x" gives nothing. The check sees the path still encoded, so an id may contain a
    // slash written as %2F. The result points into path and must not outlive it.
    const auto after = [&path](std::string_view prefix) -> std::optional<std::string_view> {
        if (!path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos) return std::nullopt;
        return std::string_view(path).substr(prefix.size());
    };
    if (method == "POST" && path == "/consent/") {
        nlohmann::json arguments{{"record", call.arguments.Object("body")}};
        // RecordConsent checks the key again, so it has to be carried over into the new arguments.
        if (call.arguments.Has("apiKey")) arguments["apiKey"] = call.arguments.Text("apiKey", kMaxKeyBytes);
        return RecordConsent({call.playerId, Arguments(arguments), call.now});
    }
    if (const auto number = after("/consent/"); method == "GET" && number) {
        const std::string id = DecodedPart(*number);
        // Any number of up to 18 digits fits in 64 bits. Longer or non-numeric text is looked up
        // as -1, because stoll could throw on it.
        const bool isNumber = id.size() < 19 && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
        auto row = database.Prepare("SELECT notices, consent, recorded FROM consent_records WHERE id = ?",
                                    {isNumber ? std::stoll(id) : std::int64_t{-1}});
        if (!row.Next()) throw RequestError(404, "NotFound", "no such consent record");
        return {{"id", id}, {"legal_notices", row.Text(0)}, {"consent", row.Int(1) != 0}, {"recorded", row.Int(2)}};
    }
    if (const auto subject = after("/subjects/")) {
        const std::string id = DecodedPart(*subject);
        auto row = database.Prepare(
            "SELECT verified, consent, first_recorded, last_recorded FROM consent_subjects WHERE subject_hash = ?",
            {HashOf("subject", id)});
        // The subject is looked up before the method is checked, so an unknown one gives 404
        // whatever the method.
        if (!row.Next()) throw RequestError(404, "NotFound", "no such subject");
        // An e-mail address that comes with an update is taken as given: the service keeps no addresses.
        if (method == "POST") return {{"id", id}, {"updated", true}};
        if (method != "GET") throw RequestError(405, "WrongMethod", "subjects are read or updated");
        return {{"id", id},
                {"verified", row.Int(0) != 0},
                {"consent", row.Int(1) != 0},
                {"first_recorded", row.Int(2)},
                {"last_recorded", row.Int(3)}};
    }
    if (const auto version = after("/legal_notices/privacy_policy/"); method == "GET" && version) {
        const std::string id = DecodedPart(*version);
        if (std::ranges::find(kPrivacyPolicyVersions, id) == std::end(kPrivacyPolicyVersions))
            throw RequestError(404, "NotFound", "no such privacy-policy version");
        return {{"identifier", "privacy_policy"}, {"version", id}};
    }
    // Known paths with another method also end here: a DELETE of "/consent/5" gets this 404, while
    // one of an existing subject gets the 405 above.
    throw RequestError(404, "NotFound", "the consent service has no such path");
}

// The arrival of an answer is the whole result, so neither the database nor a key is consulted.
nlohmann::json BackendService::Probe(const Call&) {
    return {{"reachable", true}};
}

}  // namespace polvera::services
