#pragma once

namespace polvera {

/// The points of a finished race, line by line. Built once, when the race ends.
struct ScoreDetails {
    static constexpr int kMaxTotalScore = 10'000'000;

    int driftScore = 0;
    int edgeDrfitScore = 0;
    /// 0 unless the race was finished successfully.
    int timeScore = 0;
    /// NoCrashBonus or 0.
    int noCrashScore = 0;
    int raceFinishScore = 0;
    /// The sum of the five, within 0..kMaxTotalScore.
    int totalScore = 0;
    /// The experience base of the edge line: 5 for each edge point, less 1.
    int edgeDriftXp = -1;
};

}  // namespace polvera
