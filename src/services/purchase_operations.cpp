// Store purchases: a receipt counts when the store's key has signed it, and only once.
#include <nlohmann/json.hpp>
#include <sodium.h>

#include "services/backend_service.h"

namespace polvera::services {
namespace {

constexpr std::size_t kMaxReceiptBytes = 4096;
constexpr std::size_t kMaxSignatureBytes = 128;
constexpr std::size_t kMaxOrderBytes = 128;

/// The bytes of base64 text of exactly `size` bytes; empty when it is anything else.
std::vector<unsigned char> Base64Bytes(std::string_view text, std::size_t size) {
    std::vector<unsigned char> bytes(size);
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != size)
        return {};
    return bytes;
}

}  // namespace

nlohmann::json BackendService::ValidatePurchase(const Call& call) {
    const std::string receipt = call.arguments.Text("receipt", kMaxReceiptBytes);
    const std::string signatureText = call.arguments.Text("signature", kMaxSignatureBytes);
    const std::vector<unsigned char> key = Base64Bytes(settings.storePublicKey, crypto_sign_PUBLICKEYBYTES);
    const std::vector<unsigned char> signature = Base64Bytes(signatureText, crypto_sign_BYTES);
    if (key.empty() || signature.empty() ||
        crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char*>(receipt.data()),
                                    receipt.size(), key.data()) != 0)
        return {{"valid", false}, {"reason", "signature"}};

    // Signed by the store, so its form is the store's; still, only what is read is trusted.
    const nlohmann::json order = nlohmann::json::parse(receipt, nullptr, false);
    if (!order.is_object()) Arguments::Invalid("receipt", "a signed JSON object");
    const Arguments fields(order);
    const std::string orderId = fields.Text("orderId", kMaxOrderBytes);
    const std::string productId = fields.Text("productId", kMaxOrderBytes);

    SqlDatabase::Transaction transaction(database);
    if (database.Prepare("SELECT 1 FROM purchases WHERE order_id = ?", {orderId}).Next())
        return {{"valid", false}, {"reason", "used"}};
    database.Run("INSERT INTO purchases (order_id, player_id, product_id, recorded) VALUES (?, ?, ?, ?)",
                 {orderId, call.playerId, productId, call.now});
    transaction.Commit();
    return {{"valid", true}, {"productId", productId}};
}

}  // namespace polvera::services
