/*
 * Hands queued advert codes to the channel bridge from the back of the list, one per frame, and
 * reports a progress event on the first frame.
 */
#include "game/economy/channel/advert_code_queue.h"

#include "game/economy/channel/channel_bridge.h"

namespace polvera {

void AdvertCodeQueue::OnCreate() {
    std::ignore = KeepAsInstance();
}

void AdvertCodeQueue::OnFirstFrame() {
    ChannelBridge::Instance()->SendProgressEvent("Scene_Stage_GameMain");
}

void AdvertCodeQueue::OnFrame() {
    if (codes.empty()) return;
    ChannelBridge::Instance()->SendUniversalEvent(std::move(codes.back()));
    codes.pop_back();
}

}  // namespace polvera
