#include "platform/stores.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Set(Arguments& arguments) {
    const std::string key = arguments.Text("KEY");
    const int value = arguments.Int("INT");
    return [=](Session& session) {
        if (session.HasStarted()) throw Failure("set works only before the first frame");
        DeviceStore().SetInt(key, value);
    };
}

Step Allow(Arguments& arguments) {
    const std::string text = arguments.Text("TEXT");
    return [=](Session& session) { session.Allow(text); };
}

const Command kSet("set", Set);
const Command kAllow("allow", Allow);

}  // namespace
}  // namespace polvera::playtest
