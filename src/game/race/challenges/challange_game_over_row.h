#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

class Track_Career_SO;
struct TrackChallange;

/// A career challenge's row on the result screen: its reward, and a star whose animation paces the money counter.
/// The animator has the triggers "ChallangeAchieved", "Star_Pop" and "ChallangeAlreadyAchieved"; the animation of an
/// achievement calls AnimationEnd.
class ChallangeInGameUI_GameOver : public Component {
public:
    /// 0..2, on the track.
    int challangeIndex = 0;
    Ref<Label> chNameText, rewardAmountText;
    Ref<Image> star, rewardIcon;
    Ref<Animator> animator;

    bool IsChallangeAchievedInThisSession() const { return isChallangeAchievedInThisSession; }
    bool IsAnimating() const { return isAnimating; }
    CurrencyInGame Currency() const;
    int Amount() const;

    void ChallangeAchievedNow() { isChallangeAchievedInThisSession = true; }
    void ChallangeAchievedBefore();
    void Animate();
    void AnimationEnd() { isAnimating = false; }

private:
    void OnCreate() override;
    const TrackChallange& Challange() const;
    void LitStar();
    void Fire(std::string_view trigger);

    const Track_Career_SO* track_SO = nullptr;
    bool isChallangeAchievedInThisSession = false;
    bool isAnimating = false;
};

}  // namespace polvera
