/*
 * Prints tagged log lines in debug builds, or in any build on request, and reports developer
 * switches that were left on.
 */
#include "game/foundation/debug.h"

#include "engine/core/log.h"
#include "platform/build.h"

namespace polvera {

bool TDebug::DebugModeOn() {
    return Build::IsDebug();
}

void TDebug::Log(int number, bool alwaysWrite) {
    if (alwaysWrite || DebugModeOn()) polvera::Log::Info("{}{}", stfLogKeyword, number);
}

void TDebug::Log(float number, bool alwaysWrite) {
    if (alwaysWrite || DebugModeOn()) polvera::Log::Info("{}{}", stfLogKeyword, number);
}

void TDebug::LogWarning(std::string_view text, bool alwaysWrite) {
    if (alwaysWrite || DebugModeOn()) polvera::Log::Warning("{}{}", stfLogKeyword, text);
}

bool DebugModeControl::GetLongestTranslatedTexts() {
    // Instance is tested first, so the answer is false when the component does not exist.
    return Instance && Instance->getLongestTranslatedTexts && TDebug::DebugModeOn();
}

void DebugModeControl::OnFirstFrame() {
    if (unlockAllCars) Log::Error("ALL CARS ARE UNLOCKED!!!");
    if (unlockAllMaps) Log::Error("ALL MAPS ARE UNLOCKED!!!");
    // Announced in debug builds only, as the switch has no effect elsewhere.
    if (getLongestTranslatedTexts && TDebug::DebugModeOn()) Log::Error("GETS LONGEST TEXTS FOR TRANSLATION!!!");
}

}  // namespace polvera
