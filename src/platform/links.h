#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"

namespace polvera {

/// Hands links to the browser, or to whichever application the system has for them.
class Links : public Service<Links> {
public:
    /// Unless `launches`, links are only recorded.
    explicit Links(bool launches) : launches(launches) {}
    ~Links() { ReapLaunchers(); }

    /// Returns at once. A link that is not valid or cannot be opened is a warning in the log.
    static void Open(std::string_view link);
    /// Opens the game's page in the application store.
    static void OpenStorePage();
    /// The valid links asked for so far, oldest first.
    static const std::vector<std::string>& Opened() { return Get().opened; }

    /// Starts with a scheme, so that it can pass for neither an option nor a path, and has no blank or control code.
    static bool IsValid(std::string_view link);

    /// Collects the launchers that have ended. It never waits: one may last as long as the browser does.
    void ReapLaunchers();

private:
    void Launch(std::string link);

    bool launches;
    std::vector<std::string> opened;
    std::vector<pid_t> launchers;
};

}  // namespace polvera
