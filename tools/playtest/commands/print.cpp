#include <nlohmann/json.hpp>

#include <ostream>

#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Print(Arguments& arguments) {
    auto* report = &Topic::Read(arguments, "topic");
    return [=](Session& session) {
        // A label may hold bytes that are not UTF-8.
        session.output << report(session).dump(-1, ' ', false, Report::error_handler_t::replace) << std::endl;
    };
}

const Command kPrint("print", Print);

}  // namespace
}  // namespace polvera::playtest
