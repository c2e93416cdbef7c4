#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

namespace polvera {

/// Log lines that only a debug build prints, unless told to always write.
class TDebug {
public:
    static constexpr char stfLogKeyword[] = "This is TDebug: ";

    static bool DebugModeOn();
    static void Log(int number, bool alwaysWrite = false);
    static void Log(float number, bool alwaysWrite = false);
    static void LogWarning(std::string_view text, bool alwaysWrite = false);
};

/// Developer switches of the first scene. Each announces itself as an error, so that none is shipped by accident.
class DebugModeControl : public Singleton<DebugModeControl> {
public:
    bool unlockAllCars = false;
    bool unlockAllMaps = false;
    bool getLongestTranslatedTexts = false;

    /// Whether every text is shown in its longest translation. Never in a release build.
    static bool GetLongestTranslatedTexts();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
};

}  // namespace polvera
