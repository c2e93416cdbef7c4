#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "services/service_settings.h"
#include "services/sql_database.h"

namespace polvera::services {

/// Players' virtual currencies, refilled one unit per period while below the currency's recharge maximum. The refill
/// is worked out whenever a balance is read, so nothing runs between requests.
class Wallet {
public:
    struct Balance {
        std::int64_t amount = 0;
        /// When the next unit arrives, in seconds since 1970 UTC; none while the balance is at or above the maximum.
        std::optional<std::int64_t> rechargeAt;
    };

    Wallet(SqlDatabase& database, const std::map<std::string, CurrencyRule>& rules)
        : database(database), rules(rules) {}

    bool Knows(const std::string& code) const { return rules.contains(code); }
    const CurrencyRule& Rule(const std::string& code) const { return rules.at(code); }
    const std::map<std::string, CurrencyRule>& Rules() const { return rules; }

    /// The balance with what has recharged until now, stored; in the caller's transaction.
    Balance Read(const std::string& playerId, const std::string& code, std::int64_t now);
    /// Adds a signed change; a change below zero throws a 409 and stores nothing. In the caller's transaction.
    Balance Change(const std::string& playerId, const std::string& code, std::int64_t change, std::int64_t now);

private:
    void Store(const std::string& playerId, const std::string& code, const Balance& balance);

    SqlDatabase& database;
    const std::map<std::string, CurrencyRule>& rules;
};

}  // namespace polvera::services
