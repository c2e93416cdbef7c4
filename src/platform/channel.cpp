/*
 * Records each action before looking at whether the channel accepts it, and runs the callback, if
 * there is one, inside StartAction itself.
 */
#include "platform/channel.h"

namespace polvera {

bool Channel::StartAction(ChannelMessage::Kind kind, std::string code, const std::function<void()>& onDone) {
    Send({kind, std::move(code)});
    if (!accepts) return false;
    if (onDone) onDone();
    return true;
}

std::string Channel::PriceLabel(std::string_view code) const {
    const auto found = priceLabels.find(code);
    return found == priceLabels.end() ? "" : found->second;
}

}  // namespace polvera
