#pragma once

#include <set>

#include "engine/core/data_node.h"
#include "game/foundation/enums.h"

// What the readers of the tables share. A fault is a FatalError that names file and member.
namespace polvera {

/// Reads the ids of one list. The save knows a row only by its id, so two rows with one id would share their progress.
class UniqueIds {
public:
    /// Cars count from 0; every other table from 1.
    int Read(const DataNode& row, int lowest = 1) {
        const DataNode node = row["id"];
        const int id = node.As<int>();
        if (id < lowest) node.Fail(lowest == 0 ? "must not be below 0" : "must be above 0");
        if (!taken.insert(id).second) node.Fail("is used twice");
        return id;
    }

private:
    std::set<int> taken;
};

inline CurrencyInGame ReadCurrency(const DataNode& name) {
    const auto currency = name.As<CurrencyInGame>();
    if (currency == CurrencyInGame::NA) name.Fail("is no currency");
    return currency;
}

inline int ReadPrice(const DataNode& amount) {
    const int price = amount.As<int>();
    if (price < 0) amount.Fail("cannot be negative");
    return price;
}

/// For an object whose keys are an enumeration's names, which the game looks up without asking first.
template <Enum E>
void RequireRowForEach(const DataNode& table, std::initializer_list<E> except = {}) {
    for (const E key : EnumValues<E>()) {
        if (std::ranges::find(except, key) == except.end()) std::ignore = table[EnumName(key)];
    }
}

}  // namespace polvera
