#include "engine/core/lifetime.h"

namespace polvera {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(std::uint32_t(Lifetime::generations.size()));
        Lifetime::generations.push_back(1);
    }
    lifetime = Lifetime(freeSlots.back(), Lifetime::generations[freeSlots.back()]);
    freeSlots.pop_back();
}

void Tracked::EndLifetime() {
    if (!lifetime.IsAlive()) return;
    // A slot whose count has wrapped round is retired, so that no old handle can come back to life.
    if (++Lifetime::generations[lifetime.slot] != 0) freeSlots.push_back(lifetime.slot);
}

}  // namespace polvera
