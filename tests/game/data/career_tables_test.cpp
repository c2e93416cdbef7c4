#include <set>

#include "game/foundation/data/database.h"
#include "support/game_test.h"

// The rules that the career's data must keep for every star to be winnable.
namespace polvera {
namespace {

class CareerTablesTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

/// Kinds judged only once the race is over: a track that ends on its challenges never gets there.
bool IsJudgedAtTheEnd(ChallangeType type) {
    using enum ChallangeType;
    return type == FinishTime || type == MaxCrashAllowed || type == DriftFinishAngle || type == ReverseFinish ||
           type == MissAtLeastSlalomFlags || type == DontMissSlalomFlags || type == SpeedOnFinishLine ||
           type == CrossTheFinishLine;
}

/// The race type that a kind needs, if any.
std::optional<RaceType> RaceTypeOf(ChallangeType type) {
    using enum ChallangeType;
    if (type == MissAtLeastSlalomFlags || type == DontMissSlalomFlags) return RaceType::SLALOM;
    if (type == CollideAtLeastCones || type == DontCollideAnyCones) return RaceType::CONE;
    return std::nullopt;
}

TEST_F(CareerTablesTest, TenSeasonsOfTenTracksUseEveryJudgedKindWhereItMeansSomething) {
    const auto& seasons = Database::Instance->allCareerSeasons;
    ASSERT_EQ(seasons.size(), 10u);
    std::set<ChallangeType> used;
    CarClass lastClass = CarClass::E;
    for (const Career_Season_SO& season : seasons) {
        SCOPED_TRACE(EnumName(season.season.seasonName));
        ASSERT_EQ(season.careerTracks.size(), 10u);
        for (const Track_Career_SO& track : season.careerTracks) {
            SCOPED_TRACE(track.Id());
            EXPECT_GE(int(track.CarClassNeeded()), int(lastClass)) << "classes never fall";
            lastClass = track.CarClassNeeded();
            EXPECT_NE(track.track.trackName, TrackName::AIRPORT_HANGAR_TUTORIAL);
            // A free drive has no finish: only its challenges end it as a win.
            EXPECT_EQ(track.isFinishWhenChallangesCompleted, track.track.raceType == RaceType::FREE);
            ASSERT_EQ(track.challanges.size(), 3u);
            for (const TrackChallange& challange : track.challanges) {
                EXPECT_THAT(challange.requirements.size(), testing::AllOf(testing::Ge(1u), testing::Le(2u)));
                for (const ChallangeRequirement& requirement : challange.requirements) {
                    const ChallangeType type = requirement.challangeType;
                    used.insert(type);
                    EXPECT_NE(type, ChallangeType::NoBrakes_NOT_READY) << "has no evaluator";
                    if (const auto needs = RaceTypeOf(type)) {
                        EXPECT_EQ(track.track.raceType, *needs) << EnumName(type);
                    }
                    if (track.isFinishWhenChallangesCompleted) {
                        EXPECT_FALSE(IsJudgedAtTheEnd(type)) << EnumName(type);
                    }
                }
            }
        }
    }
    EXPECT_EQ(lastClass, CarClass::A);
    EXPECT_EQ(used.size(), EnumValues<ChallangeType>().size() - 1) << "every kind but the one without an evaluator";
}

}  // namespace
}  // namespace polvera
