/*
 * Checks what the platform layer keeps and refuses: clocks, device identity, settings and links.
 * Most tests edit the fixture's options, or files in its folder, and call Reopen, which ends one
 * run and starts the next; what is still there afterwards was carried over by the files or the
 * options. The clock tests move virtual time, while the link test starts a real child process from
 * a script it writes itself.
 */
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/engine.h"
#include "platform/build.h"
#include "platform/platform_fixture.h"

namespace polvera {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using PlatformTest = PlatformFixture;

TEST_F(PlatformTest, TheVirtualClockFollowsFramesAndOutlastsTheEngine) {
    // With the zone five hours from UTC, a conversion to local time would show in the expected
    // values.
    const ScopedVariable zone("TZ", "EST5");
    // Each round adds 45 frames of 1/45 s, which is one second, and then 60 more. Two rounds make
    // 122 seconds, so 12:00:00 becomes 12:02:02, although the engine is a new one in the second
    // round.
    for (int run = 0; run < 2; ++run) {
        Engine engine;
        for (int frame = 0; frame < 45; ++frame) {
            engine.Frame(1.0 / 45);
            platform->Update();
        }
        platform->PassTime(60);
    }
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-15T12:02:02"));
    EXPECT_EQ(Clocks::DeviceNow(), Clocks::TrustedNow());

    Reopen();
    EXPECT_EQ(Clocks::TrustedNow(), options.virtualClock);
}

TEST_F(PlatformTest, AVirtualRunRestartsWhereItWasAndTheTrustedClockIgnoresTheDevicesTime) {
    platform->PassTime(3600);
    // Two days are added to the device's clock alone; the hour passed before it counts for both
    // clocks.
    platform->ShiftDeviceClock(2 * 86400);
    EXPECT_EQ(Clocks::DeviceNow(), At("2027-01-17T13:00:00"));
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-15T13:00:00"));

    // Both values must be taken before Reopen, which destroys the platform they come from. The
    // device time gives the new start, and the memory brings back the trusted time two days behind
    // it.
    options.virtualClock = Clocks::DeviceNow();
    options.virtualClockMemory = Clocks::Get().Memory();
    Reopen();
    platform->PassTime(60);
    EXPECT_EQ(Clocks::DeviceNow(), At("2027-01-17T13:01:00"));
    EXPECT_EQ(Clocks::TrustedNow(), At("2027-01-15T13:01:00"));
}

TEST_F(PlatformTest, TheTrustedClockIsRememberedBetweenRuns) {
    DeviceStore().SetText("TrustedClock", fmt::format("{} 0 another-boot", At("2500-06-01T00:00:00").Ticks()));
    options.virtualClock.reset();
    Reopen();
    // The store is emptied while the platform runs, and the next run still has to come up in 2500.
    DeviceStore().DeleteAll();
    Reopen();
    EXPECT_EQ(Clocks::TrustedNow().Year(), 2500);
    EXPECT_LT(Clocks::DeviceNow().Year(), 2500);
}

TEST_F(PlatformTest, TheDeviceIdBelongsToTheInstall) {
    const std::string id = Device::Get().id;
    Reopen();
    EXPECT_EQ(Device::Get().id, id);

    const ScopedVariable dataHome("XDG_DATA_HOME", folder / "share");
    // With no data folder named, the platform falls back to XDG_DATA_HOME. That folder is new, so
    // a new id is made there.
    options.dataDir.clear();
    Reopen();
    EXPECT_NE(Device::Get().id, id);
    EXPECT_TRUE(exists(folder / "share/polvera/install.key"));
}

TEST(Device, NamesTheLocalesLanguage) {
    for (const auto& [locale, name] :
         {std::pair{"tr_TR.UTF-8", "Turkish"}, {"C.UTF-8", "English"}, {"fil_PH", "Unknown"}}) {
        // LC_ALL takes precedence over the other locale variables, so the machine's own settings
        // do not matter here.
        const ScopedVariable variable("LC_ALL", locale);
        EXPECT_EQ(ReadSystemLanguage(), name);
    }
}

TEST(Build, ADebugChoiceLastsOneRun) {
    const bool built = Build::IsDebug();
    {
        // The choice made by SetDebug ends with this engine, which is why the last check stands
        // outside the block.
        const Engine engine;
        Build::SetDebug(!built);
        EXPECT_NE(Build::IsDebug(), built);
    }
    EXPECT_EQ(Build::IsDebug(), built);
}

TEST_F(PlatformTest, SettingsOverrideTheDefaultsOrAreRefusedInOneLine) {
    options.configFile =
        folder.Write("settings.json", R"({"termsPage": "https://a.example", "graphicsTier": "Tier1"})");
    Reopen();
    EXPECT_EQ(Settings::Get().termsPage, "https://a.example");
    EXPECT_EQ(Settings::Get().supportPage, Settings().supportPage);
    EXPECT_EQ(Device::Get().graphicsTier, GraphicsTier::Tier1);

    EXPECT_FALSE(Settings::Get().qualitySegment);

    // configFile still names this path, so writing the file again and reopening is enough. The
    // inner settings are JSON inside a string and come out with their escapes removed.
    folder.Write("settings.json", R"({"qualitySegment": {"settings": "{\"qualityTierIndex\": 3}", "isBaseline": true,
                                                          "segmentName": "Control"}})");
    Reopen();
    ASSERT_TRUE(Settings::Get().qualitySegment);
    EXPECT_EQ(Settings::Get().qualitySegment->settingsJson, R"({"qualityTierIndex": 3})");
    EXPECT_TRUE(Settings::Get().qualitySegment->isBaseline);
    EXPECT_EQ(Settings::Get().qualitySegment->segmentName, "Control");

    const auto isRefused = ThrowsMessage<FatalError>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("\n"))));
    for (const char* text : {"{\n", "[]", R"({"termPage": ""})", R"({"termsPage": 1})", R"({"termsPage": "-x"})",
                             R"({"qualitySegment": {"tier": 3}})", R"({"qualitySegment": {"settings": {}}})"}) {
        folder.Write("settings.json", text);
        // emplace has already destroyed the old platform when the new one throws, so platform is
        // empty after each refusal and the next Reopen starts afresh.
        EXPECT_THAT([&] { Reopen(); }, isRefused) << text;
    }
    remove(options.configFile);
    EXPECT_THAT([&] { Reopen(); }, isRefused);
}

TEST_F(PlatformTest, ALinkReachesTheLauncherAsOneArgumentAndTheLauncherIsReaped) {
    // With only the test's folder on the PATH, no launcher is found until the script below is
    // written.
    const ScopedVariable path("PATH", folder.Path());
    Links::OpenStorePage();
    EXPECT_THAT(Links::Opened(), ElementsAre("market://details?id=com.quarlex.polvera3"));
    options.opensLinks = true;
    Reopen();
    Links::Open("https://a.example");
    // Taking the warnings also empties the list, so the count of five below is that of the refused
    // links alone.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be opened")));

    // The script notes how many arguments it got and the first of them in a log beside itself.
    permissions(folder.Write("xdg-open", "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n"),
                std::filesystem::perms::owner_all);
    for (const char* bad : {"", "--help", "-a:b", "/tmp/a:b", "https://a b"}) Links::Open(bad);
    EXPECT_EQ(warnings.size(), 5u);
    Links::Open("https://a.example/?a=$(id);b=`id`&c='*'");

    siginfo_t ended;
    // WNOWAIT waits for the launcher to end but leaves it to be reaped, so it is Update that must
    // do so. Afterwards waitpid returns -1 because no child is left.
    ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);
    platform->Update();
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    // The leading 1 shows a single argument, and the untouched $(id) and backticks show that no
    // shell read the link.
    EXPECT_EQ(ReadFile(folder / "xdg-open.log"), "1 https://a.example/?a=$(id);b=`id`&c='*'\n");
}

}  // namespace
}  // namespace polvera
