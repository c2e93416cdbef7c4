/*
 * Answers with the version and debug flag set at compile time, unless a choice stored for this run
 * replaces the flag.
 */
#include "platform/build.h"

#include <optional>

#include "engine/core/per_run.h"

namespace polvera {
namespace {

PerRun<std::optional<bool>> chosenDebug;

}  // namespace

std::string_view Build::Version() {
    return POLVERA_VERSION;
}

bool Build::IsDebug() {
    return chosenDebug->value_or(POLVERA_DEBUG);
}

void Build::SetDebug(bool isDebug) {
    *chosenDebug = isDebug;
}

}  // namespace polvera
