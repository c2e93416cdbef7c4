#include "platform/channel.h"

#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// Whether the channel's stand-in agrees to adverts and purchases from now on.
Step SetChannel(Arguments& arguments) {
    const std::string answer = arguments.Text("accept or decline");
    if (answer != "accept" && answer != "decline") throw Failure("channel takes accept or decline, not \"{}\"", answer);
    return [accepts = answer == "accept"](Session&) { Channel::Get().accepts = accepts; };
}

const Command kChannel("channel", SetChannel);

}  // namespace
}  // namespace polvera::playtest
