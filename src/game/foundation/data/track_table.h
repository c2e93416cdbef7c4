#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/foundation/data/save_records.h"
#include "game/race/challenges/challange.h"

namespace polvera {

struct Track {
    RaceType raceType = RaceType::CLASSIC;
    WorldName worldName = WorldName::CITY_WN;
    TrackName trackName = TrackName::AIRPORT_TN;
    int loopCount = 1;
    CurrencyInGame currency = CurrencyInGame::Money;
    int price = 0;
    /// The record of a new save.
    TrackJson jsonProperties;
};

/// A race that can be chosen: a layout, a race type and a number of laps. What it says of the player's results lives
/// in the progress, and the caller saves.
class Track_SO {
public:
    Track_SO() = default;
    Track_SO(const Track_SO&) = default;
    Track_SO& operator=(const Track_SO&) = default;
    virtual ~Track_SO() = default;

    Track track;
    /// Its place in Database::allTracks, or in its season; 0 for an online track.
    int trackIndex = 0;
    GameMode gameMode = GameMode::QUICK_PLAY;
    bool isHeadlightRequires = false;

    int Id() const { return track.jsonProperties.id; }
    const std::string& SceneName() const;
    /// Of one lap, in kilometres.
    float Length() const;
    /// These two are null when there is no such picture.
    SpritePtr MapImage_Square() const;
    SpritePtr KrokiImage() const;
    std::string RaceTypeLocalizedName() const;
    virtual CarClass CarClassNeeded() const { return CarClass::A; }

    /// The time allowed, in seconds.
    virtual float StartTimer() const;
    int EndGameScore(bool isGameFinishedSuccessfuly) const;
    int EndGameMoneyReward(bool isGameFinishedSuccessfuly) const;
    virtual RewardTypes GetRewardType() const;
    int TiresNeededForTrack() const;

    virtual int GetBestScore() const { return BestRecord().bestScore; }
    float GetBestTime() const { return BestRecord().bestTime; }
    /// These two keep the result, and answer true, only if it is a new best.
    virtual bool SetBestScore(int score) const;
    bool SetBestTime(float time) const;
    LockStatus GetStatus() const { return AllDataTrackJson().status; }
    void SetStatus(LockStatus status) const { AllDataTrackJson().status = status; }

    virtual void LogTrackStartEvents() const {}

protected:
    virtual TrackJson& AllDataTrackJson() const;
    /// Where the best score and time are kept: an online track keeps them with the first quick-play track of its
    /// layout, as a career track does.
    TrackJson& BestRecord() const;

private:
    static SpritePtr GetSpriteFromResources(std::string_view imagePath, std::string_view spriteNameToBeFound);
};

class Track_Career_SO : public Track_SO {
public:
    Track_Career_SO() { gameMode = GameMode::CAREER; }

    int seasonIndex = 0;
    CarClass carClassNeeded = CarClass::E;
    bool isFinishWhenChallangesCompleted = false;
    /// At most kChallangesPerTrack.
    std::vector<TrackChallange> challanges;
    /// Beyond what the track before it needs.
    int neededStarsToUnlockTrack = 0;

    CarClass CarClassNeeded() const override { return carClassNeeded; }
    RewardTypes GetRewardType() const override;
    /// A layout has one best score, kept with its first quick-play track.
    int GetBestScore() const override;
    bool SetBestScore(int score) const override;
    void LogTrackStartEvents() const override { ++AllDataTrackJson().playCount; }

    int PlayCount() const { return AllDataTrackJson().playCount; }
    int GetStarsToUnlock() const { return AllDataTrackJson().starsNeededToUnlockTrack; }
    /// Outside a race.
    int GetStarsEarnedOnThisTrack() const;
    LockStatus GetStatusOfChallange(int n) const;
    void SetStatusOfChallange(int n, LockStatus status) const;
    /// For a race that is left before its end.
    void ResetStatusOfChallangesWhichDidNotReachGameOverToLockedAgain() const;

    /// "Track_01" and "Season_01", for messages to designers.
    std::string TrackIndexName() const;
    std::string SeasonIndexName() const;

private:
    CareerTrackJson& AllDataTrackJson() const override;
    TrackJson& BestScoreRecord() const;
};

}  // namespace polvera
