/*
 * Puts the result on screen: the finish banner, the arrival of score lines, the car's level bar
 * and the facts of the track. The banner and the track panel are filled in one go from the
 * selected track. The level bar runs over many frames: Init takes the car's experience, AddValue
 * moves a target, and a routine counts towards it. The bar only displays experience and never
 * stores it. Labels, images and sliders that are not set are skipped.
 */
#include "game/race/finish/result_display.h"

#include "engine/core/enum_names.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

// A detail without an entry here gives a banner without a reason line.
const std::map<RaceFinishDetail, std::string> kDetailKeys{{RaceFinishDetail::TimeIsUp, "TIME_IS_UP"},
                                                          {RaceFinishDetail::AllConesDown, "ALL_CONES_DOWN"},
                                                          {RaceFinishDetail::DriftFailed, "DRIFT_FAILED"},
                                                          {RaceFinishDetail::CarCrashed, "CAR_CRASHED"},
                                                          {RaceFinishDetail::RivalLeft, "RIVAL_LEFT"}};

void Write(const Ref<Label>& label, const std::string& text, std::optional<Color> color = {}) {
    if (!label) return;
    label->text = text;
    if (color) label->color = *color;
}

}  // namespace

void RaceFinishText::Init(WinLoseEnum winLoose, RaceFinishDetail detail) {
    animator = object.Find<Animator>();
    object.SetActive(true);
    const Track_SO& track = *GameManager::Instance->selectedTrack_SO;
    const RaceType raceType = track.track.raceType;
    std::string key;
    Color color = winColor;
    // A career race never gets the losing colour or wording, whatever its outcome. Elsewhere TIE
    // and NA land here along with LOSER.
    if (winLoose != WinLoseEnum::WINNER && track.gameMode != GameMode::CAREER) {
        color = loseColor;
        key = GameManager::Instance->isMultiplayer ? "YOU_LOSE"
              : raceType == RaceType::CONE         ? "RACE_FINISIHED"
                                                   : "RACE_FAILED";
    } else {
        key = raceType == RaceType::FREE && detail == RaceFinishDetail::NONE ? "CONGRATULATIONS" : "RACE_FINISIHED";
    }
    Write(racefinishText, Localized(key), color);
    Write(racefinishTextBang, Localized(key), color);
    const bool hasDetail = detail != RaceFinishDetail::NONE && kDetailKeys.contains(detail);
    // The member gets the same table that was just checked for the key, so the lookup below cannot
    // fail. Without a detail the reason is empty, which clears both detail labels.
    if (hasDetail) detailEnumTextDict = kDetailKeys;
    const std::string reason = hasDetail ? Localized(detailEnumTextDict.at(detail)) : std::string();
    Write(detailText, reason, color);
    Write(detailTextBang, reason, color);
    if (animator) animator->SetTrigger(hasDetail ? "WithDetail" : "Single");
    if (AudioManager::Instance) AudioManager::Instance->FuturisticWhoosh();
}

// Raises the flag that HasLineArrived reads, which a skip satisfies just as well.
void ScoreDetailPanel::ScoreDetailHasArrived() {
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX();
    if (gameOver) gameOver->ScoreAnimationArrived();
}

// Must run before AddValue, which does nothing without a car. The bar starts from the experience
// the car has at this moment, so gains stored earlier are already in it.
void GameOverLevelBar::Init() {
    selectedCardata = GameManager::Instance->SelectedCar_SO();
    currentValue = targetValue = selectedCardata->CurrentTotalCarXP();
    maxCarXP = Tools::GetMaxCarXP(selectedCardata->carXPAndLevelDict);
    DealWithSliderMinMax();
    SetSlider(targetValue);
    object.SetActive(true);
}

void GameOverLevelBar::AddValue(int valueToAdd) {
    // A gain that would pass the maximum is dropped whole, not cut: with a maximum of 1000 and a
    // target of 950, adding 80 changes nothing while adding 50 reaches 1000.
    if (!selectedCardata || targetValue + valueToAdd > maxCarXP) return;
    targetValue += valueToAdd;
    // The count gets its full duration again but goes on from the value now shown, so gains in
    // quick succession do not make the bar jump back.
    elapsedTime = 0;
    RestartAnimation();
}

void GameOverLevelBar::RestartAnimation() {
    // Two routines at once would both advance elapsedTime and write the same value.
    animationRoutine.Stop();
    animationRoutine = StartRoutine(DoTextAnim());
}

Routine GameOverLevelBar::DoTextAnim() {
    isAnimationRunning = true;
    while (elapsedTime < aTime) {
        // Starts from the value already reached, not from the first one, so the count speeds up: a
        // quarter of the way through aTime, a step covers a quarter of the gap still left.
        currentValue = int(Lerp(float(currentValue), float(targetValue), elapsedTime / aTime));
        // The new range comes from the target, so a gain across several levels moves to the last
        // of them in one step.
        if (currentValue >= ceilXPofCurrentLevel) DealWithSliderMinMax();
        SetSlider(currentValue);
        // A fixed step per frame, not measured time: an aTime of 1 takes about 50 frames at any
        // frame rate.
        elapsedTime += 0.02f;
        co_yield NextFrame;
    }
    // The cast to int drops fractions and can leave the count short, so the exact target is set at
    // the end.
    currentValue = targetValue;
    SetSlider(currentValue);
    isAnimationRunning = false;
    co_yield NextFrame;
    // That last assignment may have crossed a level the loop never saw, so the range is brought up
    // to date and the text, which depends on the floor, is written again.
    DealWithSliderMinMax();
    SetSlider(targetValue);
    elapsedTime = 0;
}

void GameOverLevelBar::DealWithSliderMinMax() {
    const ExperienceTable& table = selectedCardata->carXPAndLevelDict;
    ceilXPofCurrentLevel = Tools::GetCeilXPofCurrentXP(targetValue, table);
    floorXPofCurrentLevel = Tools::GetFloorXPofCurrentXP(targetValue, table);
    if (slider) slider->SetRange(float(floorXPofCurrentLevel), float(ceilXPofCurrentLevel));
    if (carLevelText) {
        carLevelText->text = Localized("CAR_LEVEL_V2") + "  <color=white>" +
                             Strings::Score(table.at(floorXPofCurrentLevel)) + "</color>";
    }
}

void GameOverLevelBar::SetSlider(int value) {
    // The text counts from the start of the level while the slider takes the full value, as its
    // range does: with a floor of 1000, 1250 reads as 250.
    if (currentXPText) currentXPText->text = Strings::Score(value - floorXPofCurrentLevel);
    if (slider) slider->SetValue(float(value));
}

}  // namespace polvera

namespace polvera {

void GameOver::SetTrackSettings() {
    const Track_SO& track = *GameManager::Instance->selectedTrack_SO;
    if (trackImage) trackImage->sprite = track.MapImage_Square();
    if (krokiImage) krokiImage->sprite = track.KrokiImage();
    if (trackNameText) {
        // The enumerators' names serve as the text keys, so renaming one changes which text is
        // looked up.
        trackNameText->text =
            Localized(EnumName(track.track.worldName)) + " - " + Localized(EnumName(track.track.trackName));
    }
    // The distance of the whole race: a length of 1200 over 3 laps gives 3600.
    if (trackLengthText) trackLengthText->text = Strings::TrackLength(track.Length() * float(track.track.loopCount));
    if (raceTypeImage) raceTypeImage->sprite = GameConstants::Instance->raceTypeDict.at(track.track.raceType).icon;
    if (raceTypeText) raceTypeText->text = track.RaceTypeLocalizedName();
    if (lapText) lapText->text = Localized("Number_of_Laps") + ": " + std::to_string(track.track.loopCount);
}

// Only shows the cost, a need of 3 tires reading "-3"; nothing is deducted here. With isMechanic
// at 1 the label's parent is hidden, and everything under it with it.
void GameOver::SetTireHealth() {
    if (!tireNeededToRestart) return;
    if (GameProgress::Instance->allData.isMechanic == 1) {
        if (tireNeededToRestart->object.Parent()) tireNeededToRestart->object.Parent()->SetActive(false);
        return;
    }
    tireNeededToRestart->text = "-" + std::to_string(GameManager::Instance->selectedTrack_SO->TiresNeededForTrack());
}

void GameOver::ShowDailyTrackPanel() {
    if (trackOfTheDayPanel) trackOfTheDayPanel->SetActive(_isDailyTrack);
}

}  // namespace polvera
