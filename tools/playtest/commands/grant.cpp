#include "game/online/backend_manager.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Grant(Arguments& arguments) {
    const auto currency = arguments.Member<CurrencyInGame>("CURRENCY");
    const int amount = arguments.Int("AMOUNT");
    return [=](Session&) {
        GameProgress& progress = LoadedProgress();
        if (currency == CurrencyInGame::Ticket && BackendManager::Instance && BackendManager::Instance->IsConnected()) {
            // The backend holds this balance: the change goes there, and the balance follows its next read.
            progress.MoneyChange(amount, currency, CurrencySource::DEBUG);
        } else if (currency == CurrencyInGame::Ticket) {
            // As if the backend, which holds this balance, had answered.
            const std::int64_t tickets = std::int64_t(progress.Balance(currency)) + amount;
            progress.ChangeTicketAmountLocal(
                int(std::clamp<std::int64_t>(tickets, 0, std::numeric_limits<int>::max())));
        } else {
            progress.MoneyChange(amount, currency, CurrencySource::DEBUG);
            progress.SaveAllData();
        }
    };
}

const Command kGrant("grant", Grant);

}  // namespace
}  // namespace polvera::playtest
