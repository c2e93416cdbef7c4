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
