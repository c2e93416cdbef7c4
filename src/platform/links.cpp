/*
 * Checks links, records the valid ones and, where launching is on, hands them to xdg-open in a
 * process of its own. Launch keeps the process id of what it started, and ReapLaunchers has to be
 * called now and then to collect those that have ended.
 */
#include "platform/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/log.h"
#include "platform/build.h"

namespace polvera {

void Links::Open(std::string_view link) {
    if (!IsValid(link)) {
        Log::Warning("\"{}\" is not a link", link);
        return;
    }
    Links& links = Get();
    links.opened.emplace_back(link);
    if (links.launches) links.Launch(std::string(link));
}

void Links::OpenStorePage() {
    Open(fmt::format("market://details?id={}", Build::kApplicationId));
}

bool Links::IsValid(std::string_view link) {
    const std::size_t colon = link.find(':');
    // An empty link has no colon, so front() is not reached for it.
    if (colon == link.npos || !std::isalpha(static_cast<unsigned char>(link.front()))) return false;
    const auto fitsScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return std::ranges::all_of(link.substr(0, colon), fitsScheme) &&
           std::ranges::all_of(link, [](unsigned char c) { return c > ' '; });
}

void Links::ReapLaunchers() {
    // waitpid returns 0 while the child still runs, which keeps it in the list.
    std::erase_if(launchers, [](pid_t launcher) { return waitpid(launcher, nullptr, WNOHANG) != 0; });
}

void Links::Launch(std::string link) {
    char program[] = "xdg-open";
    char* const arguments[] = {program, link.data(), nullptr};
    pid_t launcher = 0;
    // The error comes back as the result, not in errno.
    if (const int error = posix_spawnp(&launcher, program, nullptr, nullptr, arguments, environ)) {
        Log::Warning("{} cannot be opened: {}: {}", link, program, std::strerror(error));
    } else {
        launchers.push_back(launcher);
    }
}

}  // namespace polvera
