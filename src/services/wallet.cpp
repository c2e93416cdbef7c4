/*
 * Works out recharged balances from the stored amount and the time of the next unit, with no timer
 * involved. Change starts from Read, so a spend or grant applies to the balance as of now, and
 * both save through Store. Each expects the caller to hold the transaction.
 */
#include "services/wallet.h"

#include <algorithm>

#include "services/service_answer.h"

namespace polvera::services {

Wallet::Balance Wallet::Read(const std::string& playerId, const std::string& code, std::int64_t now) {
    const CurrencyRule& rule = rules.at(code);
    auto row = database.Prepare("SELECT balance, recharge_at FROM currencies WHERE player_id = ? AND code = ?",
                                {std::string_view(playerId), std::string_view(code)});
    // A player without a row starts from the initial amount, and the row is created below.
    Balance balance{.amount = rule.initial};
    const bool stored = row.Next();
    if (stored) {
        balance.amount = row.Int(0);
        if (!row.IsNull(1)) balance.rechargeAt = row.Int(1);
    }
    const Balance before = balance;

    if (balance.amount >= rule.rechargeMax) {
        balance.rechargeAt.reset();
    } else if (!balance.rechargeAt) {
        balance.rechargeAt = now + rule.rechargeSeconds;
    } else if (*balance.rechargeAt <= now) {
        // Counts the unit due at rechargeAt and one for each full period since. With a period of
        // 60, a unit due at 1000 and now at 1130, that is 130 / 60 + 1 = 3 units, and the next is
        // due at 1180, so the part of a period already waited is kept.
        const std::int64_t arrived = (now - *balance.rechargeAt) / rule.rechargeSeconds + 1;
        balance.amount = std::min(rule.rechargeMax, balance.amount + arrived);
        balance.rechargeAt = balance.amount >= rule.rechargeMax
                                 ? std::nullopt
                                 : std::optional(*balance.rechargeAt + arrived * rule.rechargeSeconds);
    }
    // Writes only when something differs, so repeated reads between two units leave the row alone.
    if (!stored || balance.amount != before.amount || balance.rechargeAt != before.rechargeAt)
        Store(playerId, code, balance);
    return balance;
}

Wallet::Balance Wallet::Change(const std::string& playerId, const std::string& code, std::int64_t change,
                               std::int64_t now) {
    const CurrencyRule& rule = rules.at(code);
    Balance balance = Read(playerId, code, now);
    if (balance.amount + change < 0)
        throw RequestError(409, "InsufficientFunds", "the balance is " + std::to_string(balance.amount));
    balance.amount += change;
    // A spend from a full balance starts the refill; a grant up to the maximum ends it.
    if (balance.amount >= rule.rechargeMax) {
        balance.rechargeAt.reset();
    } else if (!balance.rechargeAt) {
        // Reached only when no refill was running; a further spend keeps the time already set and
        // does not delay the next unit.
        balance.rechargeAt = now + rule.rechargeSeconds;
    }
    Store(playerId, code, balance);
    return balance;
}

void Wallet::Store(const std::string& playerId, const std::string& code, const Balance& balance) {
    const SqlValue rechargeAt = balance.rechargeAt ? SqlValue(*balance.rechargeAt) : SqlValue(nullptr);
    database.Run(
        "INSERT INTO currencies (player_id, code, balance, recharge_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (player_id, code) DO UPDATE SET balance = excluded.balance, recharge_at = excluded.recharge_at",
        {std::string_view(playerId), std::string_view(code), balance.amount, rechargeAt});
}

}  // namespace polvera::services
