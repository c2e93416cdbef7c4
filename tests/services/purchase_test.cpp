/*
 * Checks which purchase receipts the service counts. A libsodium signing key pair plays the store:
 * StoreSettings puts the public half into the service's settings, and Sign uses the secret half on
 * receipts. The pair must exist before the service is built and before anything is signed, which
 * the fixture's constructor ensures, and it is made anew for each test. The last two tests leave
 * the key pair out: one runs without a store key, the other upgrades a file of schema version 1.
 */
#include <sodium.h>

#include "services/service_fixture.h"
#include "services/sql_database.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

// The length libsodium reports includes a terminating zero, so the string is made that large and
// then cut by one. A 64-byte signature needs 89 characters of room and ends as 88.
std::string Base64(const unsigned char* bytes, std::size_t size) {
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminating zero
    return text;
}

/// A store that signs its receipts, and a service that knows its public key.
class PurchaseTest : public ServiceTest {
protected:
    PurchaseTest() : ServiceTest(StoreSettings()) {}

    // Static because it runs to produce the base constructor's argument, before this object's own
    // part exists.
    static ServiceSettings StoreSettings() {
        // A repeated sodium_init returns 1, so only a negative result is a failure.
        if (sodium_init() < 0) throw std::runtime_error("sodium");
        crypto_sign_keypair(publicKey, secretKey);
        ServiceSettings settings;
        // sizeof gives the key's length because publicKey is an array; with a pointer it would
        // give the pointer's size.
        settings.storePublicKey = Base64(publicKey, sizeof publicKey);
        return settings;
    }

    static std::string Sign(const std::string& receipt) {
        unsigned char signature[crypto_sign_BYTES];
        // The length output may be null because a detached signature has the fixed size
        // crypto_sign_BYTES.
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(),
                             secretKey);
        return Base64(signature, sizeof signature);
    }

    // For requests that are answered, whether the receipt is valid or not. Requests refused by
    // status go through Call instead.
    Json Validate(const std::string& ticket, const std::string& receipt, const std::string& signature) {
        return Must("ValidatePurchase", ticket, {{"receipt", receipt}, {"signature", signature}});
    }

    // Static storage, since both keys are written before the fixture object is complete and are
    // read by the static Sign.
    static inline unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    static inline unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

TEST_F(PurchaseTest, AReceiptCountsWhenTheStoreSignedItAndOnlyOnce) {
    const std::string ticket = LogIn("device-a");
    // The signature covers these exact bytes, so the receipt travels as text; parsing it and
    // writing it out again could change the spacing and spoil the signature.
    const std::string receipt = R"({"orderId": "GPA.1", "productId": "gold_pack_1", "purchaseTime": 1})";
    const std::string signature = Sign(receipt);

    EXPECT_EQ(Validate(ticket, receipt, signature), (Json{{"valid", true}, {"productId", "gold_pack_1"}}));
    EXPECT_EQ(Validate(LogIn("device-b"), receipt, signature), (Json{{"valid", false}, {"reason", "used"}}))
        << "one order is counted once, whoever sends it";

    std::string altered = receipt;
    // The new order number has the same length, so the text stays well-formed JSON and differs
    // from the signed one in a single character.
    altered.replace(altered.find("GPA.1"), 5, "GPA.2");
    const std::string otherSignature = Sign(R"({"orderId": "GPA.3", "productId": "x"})");
    // The three pairs are an altered text with the old signature, the old text with the signature
    // of another receipt, and a signature too short for 64 bytes. Two of them reuse the counted
    // order GPA.1 and still get "signature", not "used", so the signature is judged first.
    for (const auto& [text, signed_] : {std::pair{altered, signature}, std::pair{receipt, otherSignature},
                                        std::pair{receipt, std::string("bm90IGEgc2lnbmF0dXJl")}}) {
        EXPECT_EQ(Validate(ticket, text, signed_), (Json{{"valid", false}, {"reason", "signature"}})) << text;
    }

    // A signed receipt that is no order is refused as a request, and records nothing.
    const std::string notAnOrder = R"(["GPA.4"])";
    // The signature is genuine here, so the 400 comes from the content: a JSON array where an
    // order object is needed.
    EXPECT_EQ(Call("ValidatePurchase", ticket, {{"receipt", notAnOrder}, {"signature", Sign(notAnOrder)}}).status, 400);
    EXPECT_EQ(Call("ValidatePurchase", "", {{"receipt", receipt}, {"signature", signature}}).status, 401);
    SqlDatabase database(folder / "backend.sqlite");
    // COUNT gives one row even for an empty table, so Next needs no check. The expected 1 is
    // GPA.1, counted for device-a.
    auto count = database.Prepare("SELECT COUNT(*) FROM purchases");
    count.Next();
    EXPECT_EQ(count.Int(0), 1);
}

// Runs on the base fixture, so no store key is set here. The receipt has both members of an order,
// yet the answer is the ordinary "signature" refusal and not an error.
TEST_F(ServiceTest, WithoutTheStoresKeyNoReceiptIsValid) {
    const std::string ticket = LogIn("device-a");
    EXPECT_EQ(Must("ValidatePurchase", ticket,
                   {{"receipt", R"({"orderId": "1", "productId": "p"})"}, {"signature", std::string(88, 'A')}}),
              (Json{{"valid", false}, {"reason", "signature"}}));
}

TEST(PurchaseSchemaTest, AFileOfTheFirstVersionGainsThePurchasesAndKeepsItsPlayers) {
    TempDir folder;
    {
        // Creates a current file with one player. The scope closes the service before the file is
        // altered.
        BackendService service(folder / "backend.sqlite", {}, [] { return kMonday; });
        service.Handle({{"operation", "Login"}, {"arguments", {{"deviceId", "d"}, {"createAccount", true}}}});
    }
    {
        SqlDatabase database(folder / "backend.sqlite");
        // Takes the file back to version 1 by removing the table and lowering the number that
        // SQLite keeps in the file for its users.
        database.RunScript("DROP TABLE purchases; PRAGMA user_version = 1;");
    }
    // Opening the file is what upgrades it, so this must come before the queries below. A later
    // schema version changes the expected 2.
    BackendService service(folder / "backend.sqlite", {}, [] { return kMonday; });
    SqlDatabase database(folder / "backend.sqlite");
    auto version = database.Prepare("PRAGMA user_version");
    version.Next();
    EXPECT_EQ(version.Int(0), 2);
    auto players = database.Prepare("SELECT COUNT(*) FROM players");
    players.Next();
    EXPECT_EQ(players.Int(0), 1);
    // SQLite cannot prepare a SELECT on a missing table, so this shows that the table is back as
    // well as empty.
    EXPECT_FALSE(database.Prepare("SELECT * FROM purchases").Next());
}

}  // namespace
}  // namespace polvera::services
