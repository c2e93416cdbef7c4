/*
 * Turns the game's requests into calls on the platform channel. The loading hook, adverts and
 * purchases start actions that carry a callback, while events are sent as messages without one.
 * Price labels and the customer service state are read from the channel at each call, so nothing
 * is cached here.
 */
#include "game/economy/channel/channel_bridge.h"

#include "platform/channel.h"

namespace polvera {

void ChannelBridge::RunLoadingHook(const std::function<void()>& onDone) {
    constexpr char kLoadingActionCode[] = "113";
    Channel::Get().StartAction(ChannelMessage::Kind::LoadingHook, kLoadingActionCode, onDone);
}

void ChannelBridge::ShowRewardedAdvert(std::string code, const std::function<void()>& onWatched) {
    Channel::Get().StartAction(ChannelMessage::Kind::RewardedAdvert, std::move(code), onWatched);
}

void ChannelBridge::Purchase(std::string code, const std::function<void()>& onPaid) {
    Channel::Get().StartAction(ChannelMessage::Kind::Purchase, std::move(code), onPaid);
}

std::string ChannelBridge::PriceLabel(std::string_view code) const {
    return Channel::Get().PriceLabel(code);
}

int ChannelBridge::CustomerServiceState() const {
    return Channel::Get().customerServiceState;
}

// Callers may pass fewer than four arguments; the rest of the fixed-size array stays as empty
// strings.
void ChannelBridge::SendProgressEvent(std::string name, std::array<std::string, 4> arguments) {
    Channel::Get().Send({ChannelMessage::Kind::ProgressEvent, std::move(name), std::move(arguments)});
}

void ChannelBridge::SendUniversalEvent(std::string code) {
    Channel::Get().Send({ChannelMessage::Kind::UniversalEvent, std::move(code)});
}

}  // namespace polvera
