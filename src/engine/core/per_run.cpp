/*
 * Keeps reset callbacks in a function-local list, built on first use so that statics elsewhere can
 * register during their own initialisation.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace polvera {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::OnRunEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetPerRunState() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace polvera
