/*
 * Finds the career track that follows the one just raced, decides whether it can be raced now, and
 * starts it on a click. OnFirstFrame runs the steps in order, since the check relies on the tracks
 * that GetNextTrack has stored. A refusal turns the button off, and LoadNextTrack itself does not
 * repeat the check.
 */
#include "game/garage/career/next_track.h"

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"

namespace polvera {

void NextTrack::OnFirstFrame() {
    SetButtons(true);
    GetNextTrack();
    if (!IsQualifiedForTheNextTrack()) {
        if (auto* button = object.Find<Button>()) button->interactable = false;
    }
}

void NextTrack::SetButtons(bool active) {
    SceneObject* row = object.Parent();
    // The restart buttons are siblings of this object and are found by name, so renaming them in
    // the scene leaves them unswitched.
    if (!row) return;
    if (SceneObject* small = row->FindChild("Small Restart Button")) small->SetActive(active);
    if (SceneObject* large = row->FindChild("Restart Button")) large->SetActive(!active);
}

void NextTrack::GetNextTrack() {
    current_track_Career_SO = dynamic_cast<const Track_Career_SO*>(GameManager::Instance->selectedTrack_SO);
    // Outside the career the cast gives null and no next track is set; the check then refuses
    // without a message.
    if (!current_track_Career_SO) return;
    const auto& seasons = Database::Instance->allCareerSeasons;
    const int seasonIndex = current_track_Career_SO->seasonIndex;
    const int trackIndex = current_track_Career_SO->trackIndex;
    const Career_Season_SO& season = seasons.at(std::size_t(seasonIndex));
    currentSeason = seasonIndex;
    career_Season_SO = &season;
    // In a season of 10 tracks, index 8 leads to index 9, while index 9 fails this test and leads
    // to the first track of the following season. That season must have at least one track for
    // front().
    if (std::size_t(trackIndex + 1) < season.careerTracks.size()) {
        next_track_Career_SO = &season.careerTracks[std::size_t(trackIndex + 1)];
    } else if (std::size_t(seasonIndex + 1) < seasons.size()) {
        career_Season_SO = &seasons[std::size_t(seasonIndex + 1)];
        next_track_Career_SO = &career_Season_SO->careerTracks.front();
    } else {
        next_track_Career_SO = current_track_Career_SO;
    }
}

bool NextTrack::IsQualifiedForTheNextTrack() {
    const Track_Career_SO* next = next_track_Career_SO;
    if (!next) return false;
    const Car_SO* car = GameManager::Instance->SelectedCar_SO();
    if (car && next->CarClassNeeded() != car->carProperties.carClass) {
        ShowSlidingText(Localized("NEXT_RACE_CLASS_WARNING", EnumName(next->CarClassNeeded())));
        return false;
    }
    const GameProgress& progress = *GameProgress::Instance;
    if (progress.Balance(CurrencyInGame::Tire) < next->TiresNeededForTrack()) {
        ShowSlidingText(Localized("OUT_OF_TIRES"));
        return false;
    }
    // The first track of a season asks no more stars than the track before it, but its season may still be shut.
    int needed = next->GetStarsToUnlock();
    const Career_Season_SO& season = Database::Instance->allCareerSeasons.at(std::size_t(next->seasonIndex));
    // A track asking 40 stars in a Locked season asking 50 needs 50; with 45 earned the message
    // says 5 are missing.
    if (season.GetStatus() == LockStatus::Locked) needed = std::max(needed, season.GetStarsToUnlockThisSeason());
    const int earned = progress.TotalStarsEarned();
    if (earned < needed) {
        ShowSlidingText(Localized("XX_STARS_NEEDED", std::to_string(needed - earned)));
        return false;
    }
    // The end of the career is tested last, so a wrong car class or too few tyres is reported
    // before it.
    if (next == current_track_Career_SO) {
        ShowSlidingText(Localized("SEASON_COMPLETE"));
        return false;
    }
    if (txt) txt->object.SetActive(true);
    if (txt) txt->text = Localized("NEXT_RACE");
    if (image) image->SetActive(true);
    if (refusedImage) refusedImage->SetActive(false);
    return true;
}

void NextTrack::ShowSlidingText(std::string text) {
    if (!slidingText) return;
    slidingText->text = std::move(text);
    slidingText->object.SetActive(true);
    if (SceneObject* panel = slidingText->object.Parent()) panel->SetActive(true);
}

void NextTrack::LoadNextTrack() {
    if (!next_track_Career_SO) return;
    GameManager& game = *GameManager::Instance;
    // The selection must change before the tyres are spent, as SpendTireForRace is given no track
    // and LoadLevel only a car.
    game.selectedTrack_SO = const_cast<Track_Career_SO*>(next_track_Career_SO);
    game.SpendTireForRace();
    game.LoadLevel(game.currentCarIndex);
}

}  // namespace polvera
