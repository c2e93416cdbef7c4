/*
 * Checks how DateTime parses, counts and stores times, then how Clocks keeps trusted time apart
 * from the device's. Local times depend on the TZ variable, so the tests that need a zone set it
 * for their own scope. The clock test hands each instance's memory to the next, as a restart
 * would.
 */
#include <limits>

#include "platform/platform_fixture.h"

namespace polvera {
namespace {

constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kTopBit = std::numeric_limits<std::int64_t>::min();

TEST(DateTime, ParsesOnlyRealDates) {
    for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:59", "9999-12-31T23:59:59"}) {
        EXPECT_EQ(At(text).ToText(), text);
    }
    // The last text is as long as a valid one and its -1 could be read as a number, so a length
    // check alone would let it through.
    for (const char* text : {"", "2027-01-15", "2027-02-29T00:00:00", "2027-13-01T00:00:00", "2027-01-15T24:00:00",
                             "0000-01-01T00:00:00", "2027-01-15T12:00:00Z", "2027-01-15T12:-1:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsDownToTheEndOfADay) {
    const DateTime now = At("2027-12-30T21:54:50");
    // The end is 23:59:59.999 on the 31st; a tick is 100 ns, so 10,000 of them reach midnight. The
    // 9.999 seconds left read as 9.
    const DateTime end = now.AddSeconds(86400).Date().AddSeconds(86399.999);
    EXPECT_EQ(end + TimeSpan{10'000}, At("2028-01-01T00:00:00"));
    const TimeSpan left = end - now;
    EXPECT_EQ(std::tuple(left.WholeHours(), left.Minutes(), left.Seconds()), std::tuple(26, 5, 9));
}

TEST(DateTime, StoresALocalTimeAsUniversalAndOthersUnchanged) {
    const ScopedVariable zone("TZ", kCentralEurope);
    EXPECT_EQ(DateTime().ToBinary(), 0);
    EXPECT_EQ(At("2000-01-01T00:00:00").ToBinary(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::FromBinary(630'822'816'000'000'000).GetKind(), DateTime::Kind::NoZone);

    // The March times sit either side of the skipped hour and the October one just after the
    // repeated hour, so each has one universal time.
    for (const auto& [local, universal] : {std::pair{"2027-01-15T12:00:00", "2027-01-15T11:00:00"},
                                           {"2027-03-28T01:59:00", "2027-03-28T00:59:00"},
                                           {"2027-03-28T03:00:00", "2027-03-28T01:00:00"},
                                           {"2027-10-31T03:00:00", "2027-10-31T02:00:00"}}) {
        const std::int64_t binary = DateTime(At(local).Ticks(), DateTime::Kind::Local).ToBinary();
        EXPECT_EQ(binary, At(universal).Ticks() | kTopBit) << local;
        EXPECT_EQ(DateTime::FromBinary(binary), At(local));
        EXPECT_EQ(DateTime::FromBinary(binary).GetKind(), DateTime::Kind::Local);
        // The same number read five hours behind universal time: 11:00 becomes 06:00.
        const ScopedVariable travelled("TZ", "EST5");
        EXPECT_EQ(DateTime::FromBinary(binary), At(universal).AddSeconds(-5 * 3600));
    }
}

TEST(DateTime, AnyNumberGivesATimeInTheCalendar) {
    const ScopedVariable zone("TZ", "EST5");
    // The top bit alone means zero universal ticks, which five hours west falls before year 1, and
    // 1 << 62 lies beyond year 9999. Results must stop at the calendar's ends.
    for (const std::int64_t number : {kTopBit, kTopBit + 1, std::int64_t(-1), ~kTopBit, std::int64_t(1) << 62}) {
        const DateTime time = DateTime::FromBinary(number);
        EXPECT_THAT(DateTime::FromBinary(time.ToBinary()).Year(), testing::AnyOf(1, 9999));
        EXPECT_THAT((time + TimeSpan{number}).Year(), testing::AnyOf(1, 9999));
        EXPECT_EQ(time.AddSeconds(1e300).ToText(), "9999-12-31T23:59:59");
        EXPECT_EQ(time.AddSeconds(std::nan("")), time);
    }
}

struct FakeTime : TimeSource {
    DateTime now = At("2027-01-15T12:00:00");
    double uptime = 500;
    std::string boot = "first";

    DateTime UniversalNow() override { return now; }
    TimeSpan SinceBoot() override { return TimeSpan::FromSeconds(uptime); }
    std::string BootId() override { return boot; }
};

TEST(TrustedClock, IgnoresTheDevicesTimeWithinABootAndNeverRunsBackwards) {
    const ScopedVariable zone("TZ", kCentralEurope);
    FakeTime time;
    std::optional<Clocks> clocks(std::in_place, time, "rubbish");
    // The memory is taken first, while the old clocks still exist and the time is unchanged.
    const auto restart = [&](const FakeTime& later) {
        const std::string memory = clocks->Memory();
        time = later;
        clocks.emplace(time, memory);
    };
    const auto later = [](const char* now, double uptime, const char* boot) {
        FakeTime time;
        std::tie(time.now, time.uptime, time.boot) = std::tuple(At(now), uptime, boot);
        return time;
    };

    // Uptime went from 500 to 560, so trusted time is 12:01 universal, 13:01 local, whatever the
    // device says.
    time = later("2030-01-01T00:00:00", 560, "first");
    EXPECT_EQ(Clocks::DeviceNow(), At("2030-01-01T01:00:00"));
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-15T13:01:00"));
    EXPECT_EQ(Clocks::TrustedNow().GetKind(), DateTime::Kind::Local);

    restart(later("2031-01-01T00:00:00", 620, "first"));
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-15T13:02:00"));
    // Uptime starts again with a new boot, and the device's date is earlier than the remembered
    // one, so the clock holds its last time.
    restart(later("2020-01-01T00:00:00", 30, "second"));
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-15T13:02:00"));
    restart(later("2027-01-20T08:00:00", 40, ""));
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-20T09:00:00"));
    restart(later("2027-01-21T08:00:00", 50, ""));  // unknown boots are not the same boot
    // Counting the ten seconds of uptime would have given 09:00:10 on the 20th.
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-21T09:00:00"));
}

}  // namespace
}  // namespace polvera
