#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/enums.h"
#include "game/online/live_ops_manager.h"
#include "platform/date_time.h"

namespace polvera {

class DataNode;

/// When each special day is in force, from assets/tables/special_days.json: the stand-in for the remote configuration
/// that would otherwise name the day. Days that move with the calendar are listed for each year.
class SpecialDayCalendar {
public:
    struct Dates {
        SpecialDays day = SpecialDays::NoDay;
        /// 0: every year.
        int year = 0;
        /// Month and day, both ends included, within one year.
        std::pair<int, int> from, to;
    };
    std::vector<Dates> dates;

    static SpecialDayCalendar FromData(const DataNode& table);
    static SpecialDayCalendar Load();

    /// The records a configuration source would send on that date: one for each day listed for its year, eligible,
    /// and active while the date is within the day's dates. Each comes with the day's name.
    std::vector<std::pair<std::string, Config_Special_Day>> RecordsOn(DateTime date) const;
};

}  // namespace polvera
