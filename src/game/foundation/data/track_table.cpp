/*
 * Works out what a race allows, costs and pays, and finds the record that holds its results.
 * Figures of layouts and race types come from GameConstants through the InfoOf helpers; results
 * are references into GameProgress, so a setter changes the progress in memory at once.
 * AllDataTrackJson is virtual, which lets the shared code reach the quick-play list or the career
 * list according to the object. Indexes must be set first, as the lookups use at() and throw on a
 * bad one.
 */
#include "game/foundation/data/track_table.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

/// Seconds. A first finish counts only if it is quicker than this.
constexpr float kSlowestBestTime = 5000;

const TrackInfo& InfoOf(const Track& track) {
    return GameConstants::Instance->trackInfoDict.at(track.trackName);
}

const RaceTypeInfo& InfoOf(RaceType raceType) {
    return GameConstants::Instance->raceTypeDict.at(raceType);
}

}  // namespace

const std::string& Track_SO::SceneName() const {
    return InfoOf(track).sceneName;
}

float Track_SO::Length() const {
    return InfoOf(track).length;
}

SpritePtr Track_SO::MapImage_Square() const {
    return GetSpriteFromResources("Textures/TrackImages", InfoOf(track).mapImage_Square);
}

SpritePtr Track_SO::KrokiImage() const {
    return GetSpriteFromResources("Textures/Kroki", InfoOf(track).krokiImage);
}

SpritePtr Track_SO::GetSpriteFromResources(std::string_view imagePath, std::string_view spriteNameToBeFound) {
    return Resources::TryLoad<const Sprite>(fmt::format("{}/{}", imagePath, spriteNameToBeFound));
}

std::string Track_SO::RaceTypeLocalizedName() const {
    return RaceTypeInfo::GetLocalizedRaceTypeName(track.raceType);
}

float Track_SO::StartTimer() const {
    // Cone races get the time for the distance alone. The distance is one lap, whatever the lap
    // count.
    const float bonus = track.raceType == RaceType::CONE ? 0 : GameConstants::BonusTimeToBaseTrackTime;
    return bonus + Length() / GameConstants::KmToStartTimeConverter;
}

int Track_SO::EndGameScore(bool isGameFinishedSuccessfuly) const {
    if (!isGameFinishedSuccessfuly) return 0;
    // Here the laps do count: 3 laps of 2 km are scored as 6 km. The cast drops the fraction.
    return int(float(track.loopCount) * Length() * GameConstants::MoneyPerKm *
               GameConstants::ExcelScoreBoostMultiplier);
}

int Track_SO::EndGameMoneyReward(bool isGameFinishedSuccessfuly) const {
    // An online race pays double: a score of 500 brings 1000.
    return EndGameScore(isGameFinishedSuccessfuly) * (GameManager::Instance->isMultiplayer ? 2 : 1);
}

RewardTypes Track_SO::GetRewardType() const {
    // The daily track is tested first, so its reward also wins over the online crate. Otherwise an
    // offline race gets the CLASSIC reward, whatever its own type; career tracks override this.
    if (GameManager::Instance->isDailyTrack(GameProgress::GetTrackIndex(Id()))) return RewardTypes::Daily_Track_Reward;
    return GameManager::Instance->isMultiplayer ? RewardTypes::Amateur_Crate : InfoOf(RaceType::CLASSIC).endGameReward;
}

int Track_SO::TiresNeededForTrack() const {
    if (GameManager::Instance->isMultiplayer || GameProgress::Instance->allData.isMechanic == 1) return 0;
    const auto& costs = GameConstants::Instance->raceAndTireDict;
    // A race type without an entry costs no tyres.
    return costs.contains(track.raceType) ? costs.at(track.raceType) : 0;
}

bool Track_SO::SetBestScore(int score) const {
    // An equal score is no new best. GetBestScore is virtual, so a career track is measured
    // against its layout's record, although the next line writes to the career one.
    if (GetBestScore() >= score) return false;
    BestRecord().bestScore = score;
    return true;
}

bool Track_SO::SetBestTime(float time) const {
    // A stored 0 means no time yet. The first finish must then be under 5000, so 5000 itself is
    // refused; after a best of 80, a time of 80 is refused and 79.5 is kept.
    const bool isBest = time > 0 && time < (GetBestTime() == 0 ? kSlowestBestTime : GetBestTime());
    if (isBest) BestRecord().bestTime = time;
    return isBest;
}

TrackJson& Track_SO::BestRecord() const {
    if (gameMode != GameMode::MULTIPLAYER) return AllDataTrackJson();
    const int layout = Database::Instance->GetTrackIndexFromTrackId(track);
    if (layout >= 0) return GameProgress::Instance->allData.tracks.at(std::size_t(layout));
    // A layout that quick play does not race on keeps no record.
    static PerRun<TrackJson> unkept;
    *unkept = track.jsonProperties;
    // Refilled from the table on each call and shared by all such tracks, so a result written here
    // is gone at the next call.
    return *unkept;
}

TrackJson& Track_SO::AllDataTrackJson() const {
    return GameProgress::Instance->allData.tracks.at(trackIndex);
}

RewardTypes Track_Career_SO::GetRewardType() const {
    return InfoOf(track.raceType).endGameReward;
}

int Track_Career_SO::GetBestScore() const {
    return BestScoreRecord().bestScore;
}

bool Track_Career_SO::SetBestScore(int score) const {
    // The base class compares and writes the career record, then the score is copied to the
    // layout's quick-play record. Without a quick-play track both are the same record.
    if (!Track_SO::SetBestScore(score)) return false;
    BestScoreRecord().bestScore = score;
    return true;
}

int Track_Career_SO::GetStarsEarnedOnThisTrack() const {
    int stars = 0;
    // Adds the statuses as numbers: Locked is 0 and Unlocked is 1, so two unlocked challenges and
    // a locked one give 2. UnlockedAndNotSeen would add 3, which is why this must wait until no
    // challenge has that status.
    for (const TrackChallange& challange : challanges) stars += int(GetStatusOfChallange(challange.challangeIndex));
    return stars;
}

LockStatus Track_Career_SO::GetStatusOfChallange(int n) const {
    return challanges.at(n).GetStatusOfChallange(seasonIndex, trackIndex);
}

void Track_Career_SO::SetStatusOfChallange(int n, LockStatus status) const {
    challanges.at(n).SetStatus(seasonIndex, trackIndex, status);
}

void Track_Career_SO::ResetStatusOfChallangesWhichDidNotReachGameOverToLockedAgain() const {
    // Only challenges won in the abandoned race go back; those already Unlocked keep their star.
    std::ranges::replace(AllDataTrackJson().challanges, LockStatus::UnlockedAndNotSeen, LockStatus::Locked);
}

std::string Track_Career_SO::TrackIndexName() const {
    return "Track_" + Strings::GetIdAs_01_10(trackIndex + 1);
}

std::string Track_Career_SO::SeasonIndexName() const {
    return "Season_" + Strings::GetIdAs_01_10(seasonIndex + 1);
}

CareerTrackJson& Track_Career_SO::AllDataTrackJson() const {
    return GameProgress::Instance->allCareer_Data.seasonList.at(seasonIndex).trackList.at(trackIndex);
}

TrackJson& Track_Career_SO::BestScoreRecord() const {
    const int quickPlayIndex = Database::Instance->GetTrackIndexFromTrackId(track);
    return quickPlayIndex < 0 ? AllDataTrackJson() : GameProgress::Instance->allData.tracks.at(quickPlayIndex);
}

}  // namespace polvera
