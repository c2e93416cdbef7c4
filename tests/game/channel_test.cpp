/*
 * Checks what passes between the game and the channel, and when an interstitial may be shown.
 * Pushed advert codes wait in a queue that frames empty, while the bridge's callbacks must have
 * run by the time its calls return.
 */
#include "platform/channel.h"

#include "game/economy/adverts/ads_manager.h"
#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/channel/channel_bridge.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using Adverts = FlowTest;

TEST_F(Adverts, OneCodeAFrameReachesTheChannelTheNewestFirst) {
    const std::size_t before = Channel::Get().Sent().size();
    AdvertCodeQueue::Instance->Push("121");
    AdvertCodeQueue::Instance->Push("122");
    // The third frame finds the queue empty, so the last message is still 121 and the total has
    // grown by two.
    for (const char* code : {"122", "121", "121"}) {
        RunFrames(1);
        EXPECT_EQ(Channel::Get().Sent().back(), (ChannelMessage{ChannelMessage::Kind::UniversalEvent, code}));
    }
    EXPECT_EQ(Channel::Get().Sent().size(), before + 2);
}

TEST_F(Adverts, NothingIsDeliveredWhenTheChannelDeclines) {
    int delivered = 0;
    // The accepting round delivers both rewards; the count must then stay at 2 through the
    // declining one.
    for (const bool accepts : {true, false}) {
        Channel::Get().accepts = accepts;
        ChannelBridge::Instance()->ShowRewardedAdvert("7", [&] { ++delivered; });
        ChannelBridge::Instance()->Purchase("8", [&] { ++delivered; });
        EXPECT_EQ(delivered, 2);
    }
}

TEST_F(Adverts, EachInterstitialRuleHoldsOnlyWhenItIsSwitchedOn) {
    AdsManager& ads = *AdsManager::Instance;
    Game().isMultiplayer = ads.hasWatchedRewardedLastRace = true;
    EXPECT_TRUE(ads.ShowInterstitial(AdsTag::Game_Over));

    ads.hasWatchedRewardedLastRaceActive = true;
    EXPECT_FALSE(ads.ShowInterstitial(AdsTag::Game_Over));
    EXPECT_TRUE(ads.ShowInterstitial(AdsTag::Game_Over)) << "only one race is spared";

    ads.showAdsInMultiplayer = false;
    EXPECT_FALSE(ads.ShowInterstitial(AdsTag::Game_Over));
    // Leaves multiplayer again, so that the play count is the rule that refuses.
    Game().isMultiplayer = false;
    ads.requiredPlayCountToShowInterstitial = 1;
    EXPECT_FALSE(ads.ShowInterstitial(AdsTag::Game_Over));
}

}  // namespace
}  // namespace polvera
