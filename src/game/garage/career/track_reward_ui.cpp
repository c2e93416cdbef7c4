/*
 * Fills the panel that shows what a race can win. Career tracks get a list with a prize for a
 * challenge, other tracks a money prize, and both get a second slot for a card or other reward.
 * TrackRewardUI switches the matching groups on before it fills them.
 */
#include "game/garage/career/track_reward_ui.h"

#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

void Show(const Ref<SceneObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// A Ref to a SceneObject picks the plain overload above, as a non-template wins an equal match.
// Components come here, and the object carrying them is switched. Both accept an unset reference.
template <typename T>
void Show(const Ref<T>& component, bool value) {
    if (component) component->object.SetActive(value);
}

}  // namespace

void TrackRewardUI::Init(const Track_SO& track, bool isTrackCareer) {
    ShowRelatedObjects(isTrackCareer);
    if (isTrackCareer) {
        if (trackPrizeListCareer) trackPrizeListCareer->Init(track);
    } else if (trackPrizeCurrency) {
        trackPrizeCurrency->Init(true, track);
    }
    // Filled for both kinds of track; the false argument selects the reward path of
    // TrackPrize::Init over the money path.
    if (trackPrizeCrateOrSurprizeCard) trackPrizeCrateOrSurprizeCard->Init(false, track);
}

void TrackRewardUI::ShowRelatedObjects(bool career) {
    Show(trackPrizeCurrency, !career);
    Show(plusSign_1, !career);
    Show(trackPrizeListCareer, career);
    Show(plusSign_2, career);
}

void TrackPrize::Init(bool isBaseMoneyReward, const Track_SO& track) {
    const GameConstants& constants = *GameConstants::Instance;
    // The price label's parent is the whole row, so hiding it takes the currency icon along if
    // that sits in the same row.
    SceneObject* priceRow = currencyPrice ? currencyPrice->object.Parent() : nullptr;
    if (isBaseMoneyReward) {
        if (priceRow) priceRow->SetActive(true);
        Show(rewardName, false);
        if (currencyPrice) currencyPrice->text = Strings::Score(track.EndGameMoneyReward(true));
        if (currencyIcon) currencyIcon->sprite = constants.currencyIconDict.at(CurrencyInGame::Money);
        if (rewardImage) rewardImage->sprite = constants.rewardTypeDict.at(RewardTypes::Money).bigImage;
        return;
    }
    if (priceRow) priceRow->SetActive(false);
    Show(rewardName, true);
    RewardTypes type = RewardTypes::NA;
    switch (track.gameMode) {
        // A career track names its own reward, while the other two modes show a random card
        // whatever the track says.
        case GameMode::CAREER: type = track.GetRewardType(); break;
        case GameMode::QUICK_PLAY:
        case GameMode::MULTIPLAYER: type = RewardTypes::Random_Reward_Card; break;
    }
    // Without a reward the picture is cleared and the lookup below is skipped, since at() throws
    // for a type that has no entry.
    if (type == RewardTypes::NA) {
        if (rewardImage) rewardImage->sprite = nullptr;
        return;
    }
    const RewardInfo& info = constants.rewardTypeDict.at(type);
    if (rewardName) rewardName->text = Localized(info.name);
    if (rewardImage) rewardImage->sprite = info.bigImage;
}

void TrackPrizeListCareer::Init(const Track_SO& track) {
    const auto* career = dynamic_cast<const Track_Career_SO*>(&track);
    if (!career) return;
    // Slots and challenges are paired by index up to the shorter list: with 3 slots and 2
    // challenges the third slot keeps its content.
    for (std::size_t i = 0; i < trackPrizesList.size() && i < career->challanges.size(); ++i) {
        if (trackPrizesList[i]) trackPrizesList[i]->Init(career->challanges[i], career->GetStatusOfChallange(int(i)));
    }
}

void TrackPrizeCareer::Init(const TrackChallange& challange, LockStatus status) {
    const GameConstants& constants = *GameConstants::Instance;
    if (rewardIcon) rewardIcon->sprite = constants.rewardTypeDict.at(challange.reward.rewardType).smallIcon;
    if (rewardAmountText) rewardAmountText->text = Strings::Score(challange.reward.amount);
    // Any status other than Locked asks for the earned form of the star, so a challenge counts
    // here before its reward is Claimed.
    if (starImage) starImage->sprite = constants.GetStarSprite(status != LockStatus::Locked);
    if (challangeReqText) challangeReqText->text = challange.GetNamesOfAllRequirements();
}

}  // namespace polvera
