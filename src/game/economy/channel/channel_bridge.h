#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/foundation/singleton_new.h"

namespace polvera {

/// The channel knows these by their numbers.
enum class PlayMode { Career, QuickStart, DailyTrack };

/// The game's way to the distribution channel. A callback runs once when its action has succeeded, perhaps at once;
/// of a refusal, a skipped advert or a failed purchase the game never hears. Wrap one that uses an object in
/// WhileAlive.
class ChannelBridge : public SingletonNew<ChannelBridge> {
public:
    // What the player has chosen, for the progress events to report.
    PlayMode modeId = PlayMode::Career;
    /// The season's index.
    int levelModeId = 0;
    /// The track's number; in the career, plus ten for each earlier season.
    int levelId = 0;

    /// Lets the channel do what it wants to before a scene loads.
    void RunLoadingHook(const std::function<void()>& onDone);
    void ShowRewardedAdvert(std::string code, const std::function<void()>& onWatched);
    void Purchase(std::string code, const std::function<void()>& onPaid);
    std::string PriceLabel(std::string_view code) const;
    int CustomerServiceState() const;

    void SendProgressEvent(std::string name, std::array<std::string, 4> arguments = {});
    void SendUniversalEvent(std::string code);
};

}  // namespace polvera
