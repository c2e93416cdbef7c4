#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/enums.h"

namespace polvera {

class Animator;
class Button;
class Career_Season_SO;
class Track_Career_SO;

/// A tile of a season's track list: the map, race type, car class, prize and stars of a career track, and its lock.
/// Building it opens the track once the player has its stars.
class SeasonTrackButton : public Component {
public:
    /// The tile's number for the distribution channel.
    int levelId = 0;
    Ref<Label> carClassNameText, trackNameNameText, raceTypeNameText;
    Ref<Image> mapRectImage, raceTypeImage, gradientImage;
    /// Optional: the course drawn over the map.
    Ref<Image> krokiImage;
    Ref<SceneObject> lockPanel;
    Ref<Label> neededStarsText, priceNameText;
    Ref<Image> prizeIcon;
    SpritePtr litStarSprite, dimStarSprite;
    /// One a challenge.
    std::vector<Ref<Image>> stars;
    /// Driven by the triggers named "LockStatus_..." and "AllChallanges...". Taken from the same object when not set.
    Ref<Animator> _animator;
    const Track_Career_SO* track_SO = nullptr;
    RaceType raceType = RaceType::CLASSIC;
    bool init = false;
    /// Taken from the same object when not set.
    Ref<Button> button;

    Animator* animator() const { return _animator.Get(); }
    void Init(int seasonIndex, int trackIndex);
    void SetTrackInfo();
    void SetPrizeInfo();
    void SetStars();
    void HandleStatus();
    void EnableButton(bool value);
    void OpenTrackPanel();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Trigger(const char* trigger);

    /// The state that the tile's animations end in, to show again when it comes back.
    const char* restingState = nullptr;
    bool wasHidden = false;
};

/// The tracks of one season, a tile each, with the season's stars and the player's.
class SeasonTrackListManager : public Component {
public:
    bool alreadyInit = false;
    Ref<Label> seasonNameText, seasonInfoText, totalStarText, seasonStarText;
    /// The tiles under the content, when not set.
    std::vector<Ref<SeasonTrackButton>> buttons;
    const Career_Season_SO* season_SO = nullptr;
    /// The scroll view on the same object, when not set.
    Ref<ScrollView> scrollRect;
    /// From the content's origin, where the last open track stands when the list opens.
    float lastPlayedButtonOffset = 550;

    void Init(int seasonIndex);
    void SetPanelInfo();
    void SetTrackButtons();
    void SetTotalStarInfo();
    void SetSliderStartPosition(int seasonIndex);

private:
    void OnEnable() override;
    /// Once the shown tiles have their places.
    Routine SetSliderStartPositionAfterLayout(int seasonIndex);

    bool isSliderPending = false;
};

}  // namespace polvera
