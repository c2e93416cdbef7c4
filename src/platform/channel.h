#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/per_run.h"

namespace polvera {

/// Something that the game has handed to the channel.
struct ChannelMessage {
    enum class Kind { LoadingHook, RewardedAdvert, Purchase, UniversalEvent, ProgressEvent };

    Kind kind;
    /// An action code, an advert code or the name of a progress event.
    std::string name;
    std::array<std::string, 4> arguments{};

    bool operator==(const ChannelMessage&) const = default;
};

/// The distribution channel, for a device that has none: every action succeeds at once, with nothing shown and
/// nothing charged.
class Channel : public Service<Channel> {
public:
    /// False declines every action.
    bool accepts = true;
    /// By action code.
    std::map<std::string, std::string, std::less<>> priceLabels;
    /// 0: the channel offers no customer service.
    int customerServiceState = 0;

    /// Answers whether the channel accepts. Only then is `onDone` called, once, when the action has succeeded.
    bool StartAction(ChannelMessage::Kind kind, std::string code, const std::function<void()>& onDone);
    void Send(ChannelMessage message) { sent.push_back(std::move(message)); }
    /// Empty for a code that has no price.
    std::string PriceLabel(std::string_view code) const;

    /// Oldest first, declined actions included.
    const std::vector<ChannelMessage>& Sent() const { return sent; }

private:
    std::vector<ChannelMessage> sent;
};

}  // namespace polvera
