#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

class Track_SO;
struct TrackChallange;

/// A prize of the track detail panel: the money of a finished race, or the second prize.
class TrackPrize : public Component {
public:
    Ref<Label> rewardName;
    Ref<Image> rewardImage;
    /// Its parent is the row of the amount.
    Ref<Label> currencyPrice;
    Ref<Image> currencyIcon;

    void Init(bool isBaseMoneyReward, const Track_SO& track);
};

/// A career challenge's row: what it asks, what it pays and a star once it is done.
class TrackPrizeCareer : public Component {
public:
    Ref<Image> rewardIcon, starImage;
    Ref<Label> rewardAmountText, challangeReqText;

    void Init(const TrackChallange& challange, LockStatus status);
};

class TrackPrizeListCareer : public Component {
public:
    /// One a challenge.
    std::vector<Ref<TrackPrizeCareer>> trackPrizesList;

    void Init(const Track_SO& track);
};

/// What a race on the track pays, on the track detail panel: for a quick-play track the money of a finished race, for a
/// career track its challenges, and for both a second prize.
class TrackRewardUI : public Component {
public:
    Ref<TrackPrize> trackPrizeCurrency, trackPrizeCrateOrSurprizeCard;
    Ref<TrackPrizeListCareer> trackPrizeListCareer;
    Ref<SceneObject> plusSign_1, plusSign_2;

    void Init(const Track_SO& track, bool isTrackCareer);
    void ShowRelatedObjects(bool career);
};

}  // namespace polvera
