// The calls that stand for services outside the game's backend: the country look-up, the consent records and the
// reachability probe. They need no session: the game makes them before, or without, logging in.
#include "services/backend_service.h"
#include "services/secrets.h"

namespace polvera::services {
namespace {

constexpr std::size_t kMaxKeyBytes = 128;
constexpr std::size_t kMaxSubjectIdBytes = 128;
constexpr std::size_t kMaxNotices = 8;
constexpr std::size_t kMaxNoticeBytes = 64;

}  // namespace

void BackendService::CheckKey(const std::string& expected, const Call& call) {
    if (expected.empty()) return;
    if (!call.arguments.Has("apiKey") || !SecretsMatch(call.arguments.Text("apiKey", kMaxKeyBytes), expected))
        throw RequestError(403, "WrongKey", "the key is not this service's");
}

nlohmann::json BackendService::LookUpCountry(const Call& call) {
    CheckKey(settings.lookUpKey, call);
    if (settings.countryCode.empty()) return {{"status", "fail"}};
    return {{"status", "success"}, {"countryCode", settings.countryCode}};
}

nlohmann::json BackendService::RecordConsent(const Call& call) {
    CheckKey(settings.consentKey, call);
    const Arguments record(call.arguments.Object("record"));
    const Arguments subject(record.Object("subject"));
    const std::string subjectHash = HashOf("subject", subject.Text("id", kMaxSubjectIdBytes));
    const bool verified = subject.Flag("verified", false);
    const bool consent = Arguments(record.Object("preferences")).Flag("consent", false);
    const nlohmann::json& notices = record.Array("legal_notices", kMaxNotices);
    std::string identifiers;
    for (const nlohmann::json& notice : notices) {
        const std::string identifier = Arguments(notice).Text("identifier", kMaxNoticeBytes);
        identifiers += (identifiers.empty() ? "" : ",") + identifier;
    }
    if (identifiers.empty()) Arguments::Invalid("legal_notices", "a list of 1 to 8 notices");

    // Each post adds a record; the subject keeps the latest choice.
    SqlDatabase::Transaction transaction(database);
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

nlohmann::json BackendService::Probe(const Call&) {
    return {{"reachable", true}};
}

}  // namespace polvera::services
