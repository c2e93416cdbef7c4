/*
 * Builds a reward message either from a reward type and an amount, looking up both pictures, or
 * from a picture and a text that are ready.
 */
#include "game/ui/popups/pop_up_arguments.h"

#include "game/foundation/game_constants.h"
#include "game/foundation/strings.h"

namespace polvera {

PopUpRewardMessage::PopUpRewardMessage(RewardTypes rewardType, int amount, Color mascotColor)
    : infoString(Strings::Score(amount)), mascotColor(mascotColor) {
    const RewardInfo& info = GameConstants::Instance->rewardTypeDict.at(rewardType);
    bigImageSprite = info.bigImage;
    smallImageSprite = info.smallIcon;
}

// No small picture is set here, so smallImageSprite stays null.
PopUpRewardMessage::PopUpRewardMessage(SpritePtr rewardSprite, std::string info, Color mascotColor, int carID)
    : infoString(std::move(info)), bigImageSprite(std::move(rewardSprite)), mascotColor(mascotColor), carID(carID) {}

}  // namespace polvera
