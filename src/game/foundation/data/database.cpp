/*
 * Numbers the loaded tables and fills in the values that follow from a row's place: car levels,
 * challenge rewards and challenge targets. OnCreate does this once for the instance that is kept,
 * and new reward settings repeat only the numbering and money step. Lookups then search the lists
 * by layout or race type.
 */
#include "game/foundation/data/database.h"

#include "engine/core/random.h"
#include "game/race/challenges/challange_targets.h"

namespace polvera {

void Database::OnCreate() {
    if (!KeepAsInstance()) return;
    for (int index = 0; Car_SO & car : allCars) car.SetCar_SO(index++);
    NumberSeasonsAndSetChallangeMoney();
    SetAmountValuesToAchieveInChallange();
    for (int index = 0; Track_SO & track : allTracks) track.trackIndex = index++;
}

void Database::NumberSeasonsAndSetChallangeMoney() {
    for (int s = 0; Career_Season_SO & season : allCareerSeasons) {
        season.seasonIndex = s++;
        for (int t = 0; Track_Career_SO & track : season.careerTracks) {
            // Both indices must be set before the challenges are visited, as the reward is
            // calculated from them.
            track.seasonIndex = season.seasonIndex;
            track.trackIndex = t++;
            for (int c = 0; TrackChallange & challange : track.challanges) {
                challange.challangeIndex = c++;
                // Other kinds of reward keep the amount from the table.
                if (challange.reward.rewardType != RewardTypes::Money) continue;
                challange.reward.amount =
                    CalculateHowMuchShouldAChallangeGiveInTrack(track.seasonIndex, track.trackIndex);
            }
        }
    }
}

void Database::SetAmountValuesToAchieveInChallange() {
    // One object assigns the targets for the whole career, in the order of seasons, tracks,
    // challenges and requirements.
    ChallangeTargets targets;
    for (Career_Season_SO& season : allCareerSeasons) {
        for (Track_Career_SO& track : season.careerTracks) {
            for (TrackChallange& challange : track.challanges) {
                for (ChallangeRequirement& requirement : challange.requirements) targets.Assign(requirement);
            }
        }
    }
}

int Database::GetTrackIndexFromTrackId(const Track& track) const {
    const auto found =
        std::ranges::find(allTracks, track.trackName, [](const Track_SO& each) { return each.track.trackName; });
    return found == allTracks.end() ? -1 : int(found - allTracks.begin());
}

int Database::GetRandomMapIDForMultiplayer(RaceType raceType) const {
    std::vector<int> ids;
    for (const Track_SO& each : multiplayerTracks) {
        if (each.track.raceType == raceType) ids.push_back(each.Id());
    }
    // With no matching track the list is empty and at() throws.
    return ids.at(Random::Shared().Int(0, int(ids.size())));
}

int Database::CalculateHowMuchShouldAChallangeGiveInTrack(int seasonIndex, int trackIndex) const {
    // A season counts as ten tracks: with the defaults, season 2 and track 3 give 600 + 30 * (3 +
    // 20) = 1290.
    return firstChallangeMoney + challangeMoneyMultiplierBasedOnTrack * (trackIndex + 10 * seasonIndex);
}

void Database::SetChallengeMoneyAccourdingToRemoteConfig(int firstMoney, int moneyPerTrack) {
    // A single 0 rejects the pair, so a new first amount is never mixed with an old step.
    if (firstMoney == 0 || moneyPerTrack == 0) return;
    firstChallangeMoney = firstMoney;
    challangeMoneyMultiplierBasedOnTrack = moneyPerTrack;
    // Rewards were already written into the challenges, so they are calculated again. They are
    // assigned, not added to, which makes repeating this harmless.
    NumberSeasonsAndSetChallangeMoney();
}

}  // namespace polvera
