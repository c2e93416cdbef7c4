#include <nlohmann/json.hpp>

#include <ostream>

#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Print(Arguments& arguments) {
    auto* report = &Topic::Read(arguments, "topic");
    return [=](Session& session) { session.output << report(session).dump() << std::endl; };
}

const Command kPrint("print", Print);

}  // namespace
}  // namespace polvera::playtest
