#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace polvera::services {

/// How a statistic keeps the values that players send.
struct StatisticRule {
    enum class Aggregation { Highest, Sum };
    Aggregation aggregation = Aggregation::Highest;
    /// Starts every board over at Monday 00:00 UTC.
    bool weekly = false;
};

/// A virtual currency that the service refills by itself.
struct CurrencyRule {
    std::int64_t initial = 5;      // balance of a new player
    std::int64_t rechargeMax = 5;  // refilling stops here; grants may go above it
    std::int64_t rechargeSeconds = 1800;
    std::int64_t largestChange = 100;  // most that one add or subtract may move
};

/// What the operator of a service decides. Every field has a default that serves the game unchanged.
struct ServiceSettings {
    std::map<std::string, StatisticRule> statistics = {
        {"Best Score Totals", {}},
        {"Multiplayer Rating", {.aggregation = StatisticRule::Aggregation::Sum, .weekly = true}},
    };
    std::map<std::string, CurrencyRule> currencies = {{"TI", {}}};
    std::map<std::string, std::string> titleData;
    /// The answer of the country look-up; empty makes every look-up fail.
    std::string countryCode;
    /// Keys that the look-up and the consent records must be sent with; empty accepts any.
    std::string lookUpKey;
    std::string consentKey;
    std::int64_t sessionSeconds = 24 * 3600;
    /// The store's public key (Ed25519, base64), which signs its purchase receipts; empty: no receipt is valid.
    std::string storePublicKey;

    /// Missing members keep their defaults; a member of the wrong kind throws std::invalid_argument naming it.
    static ServiceSettings FromJson(const nlohmann::json& json);
};

}  // namespace polvera::services
