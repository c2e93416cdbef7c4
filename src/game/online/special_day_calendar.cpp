/*
 * Turns a data table of special days into date ranges, then tells which of them apply on a date.
 * Load reads the table and hands it to FromData, which checks each row; RecordsOn compares the
 * ranges with a date and builds a record for each row that counts in that year.
 */
#include "game/online/special_day_calendar.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"

namespace polvera {
namespace {

/// "MM-DD".
std::pair<int, int> MonthAndDay(const DataNode& node) {
    const auto text = node.As<std::string>();
    int month = 0, day = 0;
    char dash = 0;
    if (std::sscanf(text.c_str(), "%2d%c%2d", &month, &dash, &day) != 3 || dash != '-' || month < 1 || month > 12 ||
        day < 1 || day > 31) {
        node.Fail("expected a month and day such as \"10-31\"");
    }
    return {month, day};
}

}  // namespace

SpecialDayCalendar SpecialDayCalendar::FromData(const DataNode& table) {
    SpecialDayCalendar calendar;
    for (const DataNode& row : table["days"].Items()) {
        Dates dates{.day = row["day"].As<SpecialDays>(),
                    .year = row.Get("year", 0),
                    .from = MonthAndDay(row["from"]),
                    .to = MonthAndDay(row["to"])};
        // Pairs compare by month, then day, so a span over New Year is refused: 12-28 to 01-03
        // fails because {1, 3} is less than {12, 28}.
        if (dates.to < dates.from) row["to"].Fail("must not come before \"from\"");
        calendar.dates.push_back(dates);
    }
    return calendar;
}

SpecialDayCalendar SpecialDayCalendar::Load() {
    return FromData(Assets::ReadData("tables/special_days.json"));
}

std::vector<std::pair<std::string, Config_Special_Day>> SpecialDayCalendar::RecordsOn(DateTime date) const {
    const std::pair today(date.Month(), date.Day());
    std::vector<std::pair<std::string, Config_Special_Day>> records;
    for (const Dates& each : dates) {
        if (each.year != 0 && each.year != date.Year()) continue;
        // A row outside its dates still gives a record, with isActive false. The year is the
        // date's, so a row with year 0 gets a real one.
        const Config_Special_Day record{
            .isActive = each.from <= today && today <= each.to, .isEligible = true, .year = date.Year()};
        records.emplace_back(EnumName(each.day), record);
    }
    return records;
}

}  // namespace polvera
