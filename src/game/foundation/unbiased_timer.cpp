/*
 * Keeps a countdown as a fixed end time and works out what is left by subtracting the trusted
 * clock when asked, so nothing has to tick. The end goes to the device store as decimal text on
 * every reset or stop and on pause, disable and quit. Creation and the return from a pause read it
 * back, with a fallback when no usable end is stored.
 */
#include "game/foundation/unbiased_timer.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/clocks.h"
#include "platform/stores.h"

namespace polvera {

TimeSpan UnbiasedTimerGetter::UnbiasedRemaining() const {
    return unbiasedTimerEndTimestamp - Clocks::TrustedNow();
}

std::string UnbiasedTimerGetter::CountdownTimerFormatted() {
    const TimeSpan left = UnbiasedRemaining();
    // Exactly zero counts as run out too. The flag changes only here, so a caller must format the
    // text before reading it.
    isTimerZero = left.ticks <= 0;
    return isTimerZero ? "END" : fmt::format("{}:{:02}:{:02}", left.WholeHours(), left.Minutes(), left.Seconds());
}

void UnbiasedTimerGetter::EnableBadge(bool value) {
    if (badge) badge->SetActive(value);
}

DateTime UnbiasedTimerGetter::ReadTimestamp(std::string_view key, DateTime defaultValue) {
    const std::string text = DeviceStore().GetText(key, "0");
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be a number: "12x" parses as 12 but stops before the end, and so gets
    // the default.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return isNumber && binary != 0 ? DateTime::FromBinary(binary) : defaultValue;
}

void UnbiasedTimer::OnCreate() {
    const DateTime firstEnd = instantFirstReward ? Clocks::TrustedNow() : OnePeriodFromNow();
    unbiasedTimerEndTimestamp = ReadTimestamp(CountdownTimesSaveName(), firstEnd);
}

void UnbiasedTimer::OnAppPause(bool paused) {
    if (paused) return StoreEnd();
    // The fallback is a full period here, whatever instantFirstReward says.
    unbiasedTimerEndTimestamp = ReadTimestamp(CountdownTimesSaveName(), OnePeriodFromNow());
}

void UnbiasedTimer::ResetTimer() {
    SetEnd(OnePeriodFromNow());
}

void UnbiasedTimer::ResetTimerUntilTheEndOfTheDay() {
    SetEnd(EndOfDay(Clocks::TrustedNow()));
}

void UnbiasedTimer::StopTimer() {
    // ReadTimestamp takes this default date for no stored end, so the next creation picks its
    // first end afresh.
    SetEnd(DateTime());
}

DateTime UnbiasedTimer::EndOfDay(DateTime date) {
    // One millisecond short of the next midnight, which keeps the result on the same date.
    return date.Date() + TimeSpan{kTicksPerDay - kTicksPerSecond / 1000};
}

DateTime UnbiasedTimer::StartOfDayTheNextDay(DateTime date) {
    return date.Date() + TimeSpan{kTicksPerDay};
}

void UnbiasedTimer::WriteTimestamp(std::string_view key, DateTime time) {
    // ReadTimestamp decodes this with FromBinary, so the two formats must change together.
    if (!key.empty()) DeviceStore().SetText(key, std::to_string(time.ToBinary()));
}

DateTime UnbiasedTimer::OnePeriodFromNow() const {
    return Clocks::TrustedNow().AddSeconds(SecondsToAddToTimerOnReset());
}

void UnbiasedTimer::SetEnd(DateTime end) {
    // Must precede StoreEnd, which writes whatever this field holds.
    unbiasedTimerEndTimestamp = end;
    StoreEnd();
}

}  // namespace polvera
