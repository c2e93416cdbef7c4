#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace polvera {
namespace {

LogCapture* newestCapture = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (newestCapture) {
        newestCapture->sink(level, message);
    } else {
        Print(level, message);
    }
}

void Log::Print(LogLevel level, std::string_view message) {
    static constexpr const char* kPrefixes[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", kPrefixes[int(level)], int(message.size()), message.data());
}

LogCapture::LogCapture(Sink sink) : sink(std::move(sink)), previous(std::exchange(newestCapture, this)) {}

LogCapture::~LogCapture() {
    newestCapture = previous;
}

}  // namespace polvera

#if defined(__SANITIZE_ADDRESS__)
// The leak check at exit reads each thread's dynamic TLS as the address sanitizer recorded it, and a thread that the
// graphics driver ended leaves a record that points nowhere. Without the record the check still sees every thread.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
