/*
 * Tests the country look-up, the consent posts, the parsing of settings and the in-process backend
 * through the calls their users make. OutsideTest starts from KeyedSettings, sends operations
 * through the fixture's Must and Call, and then reads backend.sqlite through a database object of
 * its own to see what was stored. Its tests change the fixture's settings and clock between calls,
 * so the order of their steps matters. The settings test needs no running service, and the backend
 * test has to keep calling DeliverAnswers to receive anything.
 */
#include <fstream>

#include "services/in_process_backend.h"
#include "services/service_fixture.h"
#include "services/sql_database.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

// The two keys differ so that a test can offer one operation the key of the other and see it
// refused.
ServiceSettings KeyedSettings() {
    ServiceSettings settings;
    settings.countryCode = "DE";
    settings.lookUpKey = "lookupkey123456";
    settings.consentKey = "consentkey0123456789abcdefghijkl";
    return settings;
}

// Builds a record that is accepted as it stands. The refusal cases each spoil one part of a copy,
// so a refusal can be traced to that part.
Json ConsentRecord(const std::string& deviceId, bool consent) {
    // A braced list of pairs that start with a string becomes a JSON object, while Json::array
    // keeps the notices a list that tests can index.
    return {{"subject", {{"id", deviceId}, {"verified", false}}},
            {"legal_notices", Json::array({{{"identifier", "privacy_policy"}}, {{"identifier", "consent"}}})},
            {"preferences", {{"consent", consent}}}};
}

class OutsideTest : public ServiceTest {
protected:
    OutsideTest() : ServiceTest(KeyedSettings()) {}

    /// (consent, records) stored for every subject.
    std::vector<std::pair<std::int64_t, std::int64_t>> Subjects() {
        // This is a connection apart from the service's own, so it sees committed rows and nothing
        // that is still pending.
        SqlDatabase database(folder / "backend.sqlite");
        // The inner SELECT counts per subject and gives 0 for one without records, where a plain
        // join would leave that subject out. The hash breaks ties between subjects first recorded
        // in the same second, which keeps the order stable.
        auto rows = database.Prepare(
            "SELECT consent, (SELECT COUNT(*) FROM consent_records r WHERE r.subject_hash = s.subject_hash) "
            "FROM consent_subjects s ORDER BY first_recorded, subject_hash");
        std::vector<std::pair<std::int64_t, std::int64_t>> subjects;
        while (rows.Next()) subjects.emplace_back(rows.Int(0), rows.Int(1));
        return subjects;
    }
};

TEST_F(OutsideTest, TheLookUpAnswersFromItsSettingWithTheRightKey) {
    EXPECT_EQ(Must("LookUpCountry", "", {{"apiKey", "lookupkey123456"}}),
              Json({{"status", "success"}, {"countryCode", "DE"}}));
    // No key, a key one character short and the valid key of the other operation must all give
    // 403.
    for (const Json& arguments :
         {Json::object(), Json{{"apiKey", "lookupkey12345"}}, Json{{"apiKey", "consentkey0123456789abcdefghijkl"}}})
        EXPECT_EQ(Call("LookUpCountry", "", arguments).status, 403) << arguments.dump();

    // The key stays right in this part, so the missing country shows as "fail" in the body of an
    // answered call and not as a 403.
    settings.countryCode.clear();
    Reopen();
    EXPECT_EQ(Must("LookUpCountry", "", {{"apiKey", "lookupkey123456"}}), Json({{"status", "fail"}}))
        << "no country set: the look-up fails, and the game leaves the region unknown";
}

TEST_F(OutsideTest, ConsentPostsAddRecordsAndTheSubjectKeepsTheLatestChoice) {
    const std::string key = settings.consentKey;
    EXPECT_EQ(Must("RecordConsent", "", {{"apiKey", key}, {"record", ConsentRecord("device-1", false)}}),
              Json({{"recorded", true}, {"consent", false}}));
    // The clock moves between posts so that device-1 is first recorded 120 seconds before
    // device-2, which fixes the order Subjects returns.
    now += 60;
    Must("RecordConsent", "", {{"apiKey", key}, {"record", ConsentRecord("device-1", true)}});
    now += 60;
    Must("RecordConsent", "", {{"apiKey", key}, {"record", ConsentRecord("device-2", false)}});
    // device-1 said no and then yes, giving choice 1 with 2 records; device-2 said no once, giving
    // choice 0 with 1 record.
    EXPECT_EQ(Subjects(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 2}, {0, 1}}));

    // The refused records use device-3, which has stored nothing so far, so one taken by mistake
    // would show as a third subject.
    Json noNotices = ConsentRecord("device-3", true);
    noNotices["legal_notices"] = Json::array();
    Json badNotice = ConsentRecord("device-3", true);
    // The first notice stays valid, so a check that stopped there would miss this one.
    badNotice["legal_notices"][1] = {{"identifier", 7}};
    Json noSubject = ConsentRecord("device-3", true);
    noSubject.erase("subject");
    Json badChoice = ConsentRecord("device-3", true);
    badChoice["preferences"]["consent"] = "yes";
    // With a sound record a missing or wrong key gives 403; with the right key a missing or
    // malformed record gives 400.
    const struct {
        Json arguments;
        int status;
    } cases[] = {
        {{{"record", ConsentRecord("device-3", true)}}, 403},
        {{{"apiKey", "wrong"}, {"record", ConsentRecord("device-3", true)}}, 403},
        {{{"apiKey", key}}, 400},
        {{{"apiKey", key}, {"record", "consent"}}, 400},
        {{{"apiKey", key}, {"record", noNotices}}, 400},
        {{{"apiKey", key}, {"record", badNotice}}, 400},
        {{{"apiKey", key}, {"record", noSubject}}, 400},
        {{{"apiKey", key}, {"record", badChoice}}, 400},
    };
    for (const auto& [arguments, status] : cases)
        EXPECT_EQ(Call("RecordConsent", "", arguments).status, status) << arguments.dump();
    EXPECT_EQ(Subjects().size(), 2u);
}

TEST(ServiceSettingsTest, DefaultsServeTheGameAndFaultsNameTheirMember) {
    // An empty object is valid input: members that are left out take their defaults.
    const ServiceSettings defaults = ServiceSettings::FromJson(Json::object());
    EXPECT_EQ(defaults.statistics.at("Multiplayer Rating").aggregation, StatisticRule::Aggregation::Sum);
    EXPECT_TRUE(defaults.statistics.at("Multiplayer Rating").weekly);
    EXPECT_EQ(defaults.statistics.at("Best Score Totals").aggregation, StatisticRule::Aggregation::Highest);
    EXPECT_EQ(defaults.currencies.at("TI").rechargeMax, 5);

    // Reads the settings file in the source tree, so a bad edit there fails this test. A file that
    // cannot be opened fails it too, because parsing the dead stream throws.
    std::ifstream shipped(std::filesystem::path(POLVERA_SOURCE_DIR) / "assets/services.json");
    const ServiceSettings game = ServiceSettings::FromJson(Json::parse(shipped));
    EXPECT_TRUE(game.titleData.contains("VersionsAllowedForMultiplayer"));
    EXPECT_TRUE(game.titleData.contains("MaxPlayersAllowedForEachRealtimeServer"));
    EXPECT_EQ(game.currencies.at("TI").rechargeMax, 5);

    // Each text has one fault, and the message must hold the dotted path to it, or "(top)" when
    // the whole text is not an object.
    const struct {
        const char* text;
        const char* member;
    } faults[] = {
        {R"([])", "(top)"},
        {R"({"countryCode": 49})", "countryCode"},
        {R"({"titleData": {"Max": 20}})", "titleData.Max"},
        {R"({"statistics": {"Laps": {"aggregation": "average"}}})", "statistics.Laps.aggregation"},
        {R"({"statistics": {"Laps": {"reset": "daily"}}})", "statistics.Laps.reset"},
        {R"({"currencies": {"TI": {"rechargeSeconds": 0}}})", "currencies.TI.rechargeSeconds"},
        {R"({"currencies": {"TI": {"initial": "5"}}})", "currencies.TI.initial"},
        {R"({"sessionSeconds": -1})", "sessionSeconds"},
    };
    for (const auto& [text, member] : faults) {
        try {
            ServiceSettings::FromJson(Json::parse(text));
            // Reached only when FromJson returns normally. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << text << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(member), std::string::npos) << error.what();
        }
    }
}

TEST(InProcessBackendTest, AnswersWaitForTheMainThreadAndComeInOrder) {
    TempDir folder;
    // Filled without a lock, which works because the answers run on this thread, as the check on
    // thread ids confirms.
    std::vector<int> statuses;
    std::set<std::thread::id> threads;
    {
        // The inner scope ends the backend before the results are checked; what the callback
        // captures by reference is declared outside and outlives it.
        InProcessBackend backend(folder / "data", {}, [] { return kMonday; });
        const auto record = [&](const ServiceAnswer& answer) {
            statuses.push_back(answer.status);
            threads.insert(std::this_thread::get_id());
        };
        // Three requests are queued without waiting. GetInventory carries no ticket, so its 401
        // between two 200s shows both the order and that one refusal does not stop the next
        // request.
        backend.Send({{"operation", "Login"}, {"arguments", {{"deviceId", "device-1"}, {"createAccount", true}}}},
                     record);
        backend.Send({{"operation", "GetInventory"}}, record);
        backend.Send({{"operation", "Probe"}}, record);
        while (backend.Busy()) {
            backend.DeliverAnswers();
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()}) << "answers run only inside DeliverAnswers";
    EXPECT_EQ(statuses, (std::vector<int>{200, 401, 200}));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / InProcessBackend::kFileName));

    // A file that cannot be opened leaves the service unavailable, not the game stuck.
    folder.Write("broken/backend.sqlite", std::string(4096, 'x'));
    // The file exists but lacks the header of an SQLite database. The request must still be
    // answered, or the loop below would not end.
    InProcessBackend broken(folder / "broken", {}, [] { return kMonday; });
    int status = 0;
    broken.Send({{"operation", "Probe"}}, [&](const ServiceAnswer& answer) { status = answer.status; });
    while (broken.Busy()) broken.DeliverAnswers();
    EXPECT_EQ(status, 503);
}

}  // namespace
}  // namespace polvera::services
