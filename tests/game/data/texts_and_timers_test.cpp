/*
 * Covers the text that players read and the countdowns that outlive the game. The first group
 * formats numbers, units and names, and looks up translations whose language choice must survive a
 * second Start. The second group gives a timer a fixed length of 420 seconds and reopens the game
 * at chosen clock times, so what is left has to follow from the stored end and not from time spent
 * running.
 */
#include <climits>

#include "engine/ui/label.h"
#include "game/data/data_test.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {
namespace {

using Texts = DataTest;

TEST_F(Texts, NumbersReadAsTheScreensShowThem) {
    Start();
    // The label is created once and captured by reference, so each call rewrites the same text.
    const auto timer = [&label = CreateObject("Timer").Add<Label>()](float seconds) {
        Strings::SetTimerTextWithFormat(label, seconds);
        return label.text;
    };
    ChallangeRequirement speed;
    speed.challangeType = ChallangeType::SpeedOnFinishLine;
    speed.SetAmountToAchieve(25);
    // The strings are built while this table is filled, before kilometres are chosen below, so the
    // track length reads in miles. Timers show minutes, seconds and hundredths, with minutes
    // running past 59 (3700 seconds is 61:40:00). Names are measured in characters, not bytes: 11
    // fit, while 12 are cut to the first 8, three dots and the last 2.
    const std::pair<std::string, const char*> cases[] = {
        {Strings::Score(999), "999"},
        {Strings::Score(1005), "1,005"},
        {Strings::Score(-5000), "-5000"},
        {Strings::Score(10'773'999), "10,773,999"},
        {Strings::Score(INT_MAX), "2,147,483,647"},
        {Strings::GetIdAs_01_10(7), "07"},
        {Strings::NumberDoubleDigit(101), "00"},
        {timer(65.5f), "01:05:50"},
        {timer(3700), "61:40:00"},
        {timer(-0.5f), "00:00:00"},
        {Strings::ShortenUsername("Çağrı Öztün"), "Çağrı Öztün"},
        {Strings::ShortenUsername("Çağrı Öztürk"), "Çağrı Öz...rk"},
        {Strings::TrackLength(2.5f), "1.55 mi"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // The amount is in metres per second: 25 is 55.9 miles per hour, cut to 55, and exactly 90
    // kilometres per hour.
    EXPECT_THAT(speed.GetLocalizedNameWithAmountsApplied(), HasSubstr(" 55 MPH"));
    SaveManager::SaveIsKm(1);
    EXPECT_THAT(speed.GetLocalizedNameWithAmountsApplied(), HasSubstr(" 90 KPH"));
    EXPECT_EQ(Strings::TrackLength(2.5f), "2.50 km");
}

TEST_F(Texts, TheChosenLanguageAndItsCapitalsOutlastARestart) {
    Edit("languages/index.json", [](Json& index) { index["languages"] = {"en", "tr"}; });
    assets.Write("languages/tr.json", R"({"name": "Türkçe", "code": "tr",
        "texts": {"MARKS": "A{}B{}C", "WIN": "XX ve XX", "LINES": "bir\\niki"}})");
    Start();
    EXPECT_FALSE(Label::HasTurkishCasing());
    LocalizationManager::Instance().ChangeLanguage("tr");
    EXPECT_TRUE(Label::HasTurkishCasing());
    // An unknown language is reported and changes nothing, so Turkish is still in force after the
    // restart.
    LocalizationManager::Instance().ChangeLanguage("xx");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Language not exist")));

    Start();
    // Filling goes on behind the inserted text, so a "{}" that arrives as an argument stays as it
    // is, and the spare "3" is dropped. "XX" differs in that one value fills both places.
    EXPECT_EQ(Localized("MARKS", std::vector<std::string>{"{}", "2", "3"}), "A{}B2C");
    EXPECT_EQ(Localized("WIN", "50"), "50 ve 50");
    // The file holds a backslash and an n as two characters; passing true turns them into a line
    // break.
    EXPECT_EQ(Localized("LINES", true), "bir\niki");
    EXPECT_EQ(Localized("UNHEARD"), "");
    EXPECT_THAT(LocalizationManager::Instance().missingKeys, Contains("UNHEARD"));
    EXPECT_TRUE(Label::HasTurkishCasing());
    LocalizationManager::CleanCurrentLanguage();
    EXPECT_FALSE(Label::HasTurkishCasing());
}

class Countdowns : public DataTest {
protected:
    struct Timer : UnbiasedTimer {
        explicit Timer(bool isInstant) { instantFirstReward = isInstant; }
        std::string CountdownTimesSaveName() const override { return "Countdown"; }
        int SecondsToAddToTimerOnReset() const override { return 420; }
    };

    // The clock is set before the game opens and the timer is added last, so that it finds both
    // the new time and any end stored by an earlier opening.
    Timer& OpenAt(std::string time, bool isInstant = false) {
        clock = std::move(time);
        Open();
        return CreateObject("Timer").Add<Timer>(isInstant);
    }
};

TEST_F(Countdowns, GoOnWhileTheGameIsPausedOrClosed) {
    Timer& timer = OpenAt("2027-01-15T12:00:00");
    EXPECT_EQ(timer.CountdownTimerFormatted(), "0:07:00");
    application->SetPaused(true);
    // The end is stored as 12:07:00. After 60.5 seconds 359.5 are left, and the fraction is cut
    // off, giving 0:05:59.
    Platform::Get().PassTime(60.5);
    application->SetPaused(false);
    EXPECT_EQ(timer.CountdownTimerFormatted(), "0:05:59");
    // A stored end takes precedence over isInstant. With the clock set back a day the time left
    // grows, and hours run past 24 instead of turning into days.
    EXPECT_EQ(OpenAt("2027-01-15T12:06:01", true).CountdownTimerFormatted(), "0:00:59");
    EXPECT_EQ(OpenAt("2027-01-14T10:01:51").CountdownTimerFormatted(), "26:05:09");

    Timer& ended = OpenAt("2027-01-15T12:07:00");
    EXPECT_EQ(ended.CountdownTimerFormatted(), "END");
    EXPECT_TRUE(ended.isTimerZero);
    ended.ResetTimer();
    EXPECT_EQ(ended.CountdownTimerFormatted(), "0:07:00");
    EXPECT_FALSE(ended.isTimerZero);
    EXPECT_EQ(Timer::ReadTimestamp("Countdown", {}).ToText(), "2027-01-15T12:14:00");

    Timer& daily = OpenAt("2027-01-15T22:00:00");
    daily.ResetTimerUntilTheEndOfTheDay();
    // The day ends at 23:59:59, hence one second less than two hours.
    EXPECT_EQ(daily.CountdownTimerFormatted(), "1:59:59");
    daily.StopTimer();
    EXPECT_EQ(DeviceStore().GetText("Countdown"), "0");
    // Stopping stores "0", which counts as no end. An instant timer then starts out finished,
    // where the others would start at seven minutes.
    EXPECT_EQ(OpenAt("2027-01-15T22:00:00", true).CountdownTimerFormatted(), "END");
}

TEST_F(Countdowns, AStoredEndThatIsNoNumberCountsAsAbsent) {
    Open();
    // A number must fill the whole text and fit its type: trailing letters, a fraction or twenty
    // digits make the timer start afresh.
    for (const char* text : {"0", "", "soon", "12abc", "1.5", "99999999999999999999"}) {
        DeviceStore().SetText("Countdown", text);
        EXPECT_EQ(CreateObject("Timer").Add<Timer>(false).CountdownTimerFormatted(), "0:07:00") << text;
    }
}

}  // namespace
}  // namespace polvera
