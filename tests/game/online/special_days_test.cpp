/*
 * Puts LiveOpsManager and SpecialDayCalendar through chosen dates, hand-made status records and
 * malformed tables. The date test sets the fixture's clock and then boots, so the day, its year
 * and the decoration in the garage all follow from that clock. The record test boots once and
 * feeds the manager directly, so its steps build on each other and their order matters.
 */
#include "engine/core/data_node.h"
#include "engine/core/fatal_error.h"
#include "engine/scene/scenes.h"
#include "game/online/live_ops_manager.h"
#include "game/online/special_day_calendar.h"
#include "support/game_test.h"

namespace polvera {
namespace {

using SpecialDaysTest = GameTest;

/// Those at the top of the scene.
std::vector<std::string> DecorationsInTheGarage() {
    // Only direct children are visited, and duplicates stay in the list, so a second copy of a
    // decoration, or one of another day, shows up as an extra entry.
    std::vector<std::string> names;
    for (int i = 0; i < AllObjects().ChildCount(); ++i) {
        const std::string& name = AllObjects().Child(i).name;
        if (name.ends_with("Decoration(Clone)")) names.push_back(name);
    }
    return names;
}

TEST_F(SpecialDaysTest, TheDateChoosesTheDayAndTheGarageWearsOneCopyOfItsDecoration) {
    // Neighbouring dates pin the edges: 17 March still counts at 23:00 while the next morning does
    // not, and 26 November is Black Friday in 2027, when it is a Friday, but not in 2026.
    const std::pair<const char*, SpecialDays> dates[] = {
        {"2027-01-15T12:00:00", SpecialDays::EveryDay},     {"2027-02-07T12:00:00", SpecialDays::LunarNewYear},
        {"2027-03-17T23:00:00", SpecialDays::StPatrics},    {"2027-03-18T08:00:00", SpecialDays::EveryDay},
        {"2027-10-24T00:30:00", SpecialDays::Halloween},    {"2027-11-26T12:00:00", SpecialDays::BlackFriday},
        {"2026-11-26T12:00:00", SpecialDays::EveryDay},     {"2027-12-31T12:00:00", SpecialDays::Christmas},
        {"2028-01-25T12:00:00", SpecialDays::LunarNewYear},
    };
    for (const auto& [date, day] : dates) {
        SCOPED_TRACE(date);
        // Has to come before the boot, which runs again for each date.
        clock = date;
        BootToMenu();
        RunFrames(3);
        const LiveOpsManager& liveOps = *LiveOpsManager::Instance;
        EXPECT_EQ(liveOps.CurrentSpecialDay(), day);
        // The first four characters of the date are the year, expected on ordinary days too.
        EXPECT_EQ(liveOps.ActiveYear(), std::stoi(std::string(date, 4)));
        EXPECT_EQ(liveOps.eligibleSpecialDays.size(), 5u);
        if (day == SpecialDays::EveryDay) {
            EXPECT_THAT(DecorationsInTheGarage(), testing::IsEmpty());
        } else {
            EXPECT_THAT(DecorationsInTheGarage(),
                        testing::ElementsAre(std::string(EnumName(day)) + " Decoration(Clone)"));
        }
    }
}

TEST_F(SpecialDaysTest, ARecordCountsOnlyForTheExactNameAndOnlyAnActiveOneSetsTheDay) {
    Boot();
    LiveOpsManager& liveOps = *LiveOpsManager::Instance;
    // Drops what the boot put in, so the list can be compared exactly.
    liveOps.eligibleSpecialDays.clear();
    // An inactive record still passes on its year and its eligibility.
    liveOps.SetSpecialDayStatus({.isActive = false, .isEligible = true, .year = 2019}, "Halloween");
    EXPECT_EQ(liveOps.CurrentSpecialDay(), SpecialDays::EveryDay);
    EXPECT_EQ(liveOps.ActiveYear(), 2019);
    EXPECT_THAT(liveOps.eligibleSpecialDays, testing::ElementsAre(SpecialDays::Halloween));
    EXPECT_FALSE(liveOps.IsThereAnyActiveSpecialDay());

    // Neither record may count: one has the wrong case in its name, the other is not eligible. Had
    // either been taken, the year would read 2020.
    liveOps.SetSpecialDayStatus({.isActive = true, .isEligible = true, .year = 2020}, "halloween");
    liveOps.SetSpecialDayStatus({.isActive = true, .isEligible = false, .year = 2020}, "Christmas");
    EXPECT_EQ(liveOps.CurrentSpecialDay(), SpecialDays::EveryDay);
    EXPECT_EQ(liveOps.ActiveYear(), 2019);

    liveOps.SetSpecialDayStatus({.isActive = true, .isEligible = true, .year = 2020}, "Christmas");
    EXPECT_EQ(liveOps.CurrentSpecialDay(), SpecialDays::Christmas);
    EXPECT_TRUE(liveOps.IsThereAnyActiveSpecialDay());
}

TEST_F(SpecialDaysTest, ACalendarWithAnEndBeforeItsStartIsRefused) {
    const DataNode table =
        DataNode::Parse(R"({"days": [{"day": "Halloween", "from": "10-31", "to": "10-24"}]})", "special_days.json");
    // The table is well formed here; only the order of its two dates is wrong. The next one fails
    // on a date that is not month and day.
    EXPECT_THROW(SpecialDayCalendar::FromData(table), FatalError);
    const DataNode badDate =
        DataNode::Parse(R"({"days": [{"day": "Halloween", "from": "Oct", "to": "10-24"}]})", "special_days.json");
    EXPECT_THROW(SpecialDayCalendar::FromData(badDate), FatalError);
}

}  // namespace
}  // namespace polvera
