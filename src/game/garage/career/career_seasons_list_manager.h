#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/enums.h"

namespace polvera {

class Animator;
class Button;
class Career_Season_SO;
class SeasonTrackListManager;
class StateMachine_MainMenu;

/// Stars as the career's counters show them: "earned/available".
std::string StarsOf(int earned, int available);

/// Scrolls a row of tiles, one a status, so that the last tile that is not Locked (or the first, when all are) stands
/// `offset` from the content's origin.
void ScrollToLastOpen(ScrollView& view, const std::vector<LockStatus>& statuses, float offset);

/// The career's way in, which shows the stars earned of all there are.
class CareerButton : public Component {
public:
    Ref<Label> starCountText;

private:
    void OnFirstFrame() override;
};

/// A season's tile in the career's list: its stars, its prize and its lock. Building it opens the season once the
/// player has the stars for it, and completes it once all its stars are earned, which pays its prize.
class SeasonButtonManager : public Component {
public:
    Ref<Label> seasonNameText, seasonInfoText;
    Ref<Image> seasonCompleteStarImage;
    Ref<Label> seasonProgressCupText;
    Ref<Image> cupImage;
    Ref<Label> seasonProgressStarText;
    Ref<Image> starImage;
    Ref<SceneObject> lockPanel;
    Ref<Label> lockStarText;
    Ref<SceneObject> progressPanel;
    /// Localised; it says that the season is complete once it is.
    Ref<Label> priceHeaderText;
    Ref<Label> priceNameText;
    Ref<Image> prizeIcon, checkIcon;
    /// Taken from the track list's panel when not set.
    Ref<SeasonTrackListManager> seasonTrackListmanager;
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;
    /// Driven by the triggers named "LockStatus_..." and "SeasonComplete_...".
    Ref<Animator> animator;
    Career_Season_SO* season_SO = nullptr;
    /// Taken from the same object when not set.
    Ref<Button> button;

    /// The season opened or was completed when the tile was built: the list has news to show. Never cleared.
    bool dontSkipSeason = false;

    bool DontSkipSeason() const { return dontSkipSeason; }
    int SeasonIndex() const;

    void Init(int seasonIndex);
    void OpenTrackListPanel();
    /// Shows the prize that completing the season has paid, once. The completion animation calls it.
    void GiveSeasonCompleteReward();
    void EnableButton(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { wasHidden = true; }

    void InitOpenSeason(int earned, int available);
    void InitLockedSeason(int total, int needed, int available);
    /// Pays the season's prize and saves at once, so that neither leaving early nor a restart loses it or pays it
    /// again.
    void ClaimSeason();
    void SeasonCompleteUI();
    void Trigger(const char* trigger);

    bool isRewardToShow = false;
    /// The state that the tile's animations end in, to show again when it comes back.
    std::string restingState;
    bool wasHidden = false;
};

/// The career's seasons, a tile each, with the stars earned of all there are.
class CareerSeasonsListManager : public Component {
public:
    Ref<Label> totalStarText;
    /// In the order of the seasons. The tiles under the content, when not set.
    std::vector<Ref<SeasonButtonManager>> buttons;
    /// The scroll view on the same object, when not set.
    Ref<ScrollView> scrollRect;

    const std::vector<Ref<SeasonButtonManager>>& Buttons() const { return buttons; }
    void SetTotalStarInfo();
    void SetSeasonButtons();
    /// Brings the last open season 550 units from the content's origin.
    void SetSliderStartPosition();

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(SetSliderStartPositionAfterLayout()); }
    /// Once the tiles have their places.
    Routine SetSliderStartPositionAfterLayout();
};

}  // namespace polvera
