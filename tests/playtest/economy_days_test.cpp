#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <sstream>

#include "engine/scene/scene_object.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/economy/daily_reward/daily_reward_timer.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/race/finish/game_over.h"
#include "platform/clocks.h"
#include "playtest/elements.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

// Five weeks of a player who comes back every morning, all by touch on the virtual clock: the calendar's day, both
// crates, the daily goals, now and then the daily track, and a restart every few days. Every change of a balance
// must come from an act of the player's and be what that act showed; a restart must neither lose nor repay anything,
// and setting the device's clock forward must free nothing.
namespace polvera::playtest {
namespace {

using Balances = std::map<CurrencyInGame, int>;

constexpr CurrencyInGame kCounted[] = {
    CurrencyInGame::Money,           CurrencyInGame::Gold,
    CurrencyInGame::Car_Card,        CurrencyInGame::Paint_Card,
    CurrencyInGame::Decal_Card,      CurrencyInGame::Rim_Card,
    CurrencyInGame::Window_Card,     CurrencyInGame::Caliper_Card,
    CurrencyInGame::Camber_Card,     CurrencyInGame::Spoiler_Card,
    CurrencyInGame::Suspension_Card,
};  // tyres come back on their own between acts, and are checked apart
constexpr int kDays = 35;

int Tires() {
    return GameProgress::Instance->Balance(CurrencyInGame::Tire);
}

Balances Read() {
    Balances balances;
    for (const CurrencyInGame currency : kCounted) balances[currency] = GameProgress::Instance->Balance(currency);
    return balances;
}

Balances Difference(const Balances& after, const Balances& before) {
    Balances change;
    for (const auto& [currency, amount] : after) {
        if (const int delta = amount - before.at(currency)) change[currency] = delta;
    }
    return change;
}

std::string Describe(const Balances& balances) {
    std::string text;
    for (const auto& [currency, amount] : balances) text += fmt::format("{} {:+} ", EnumName(currency), amount);
    return text.empty() ? "nothing" : text;
}

bool IsShown(const std::string& target) {
    SceneObject* object = FindTarget(target);
    return object && IsVisible(*object);
}

/// What the reward popup's cards show, in their currencies.
Balances ShownOnCards() {
    Balances shown;
    for (const RewardCard* card : FindComponents<RewardCard>()) {
        if (const Reward* reward = card->ShownReward()) shown[reward->GetCurrency()] += reward->amount;
    }
    return shown;
}

/// The player, and the book of what each act of theirs paid or cost.
class Player {
public:
    explicit Player(Session& session) : session(session) {}

    void Run(std::string_view lines) { Script(fmt::format("day {}", day + 1), lines).RunLines(session); }

    /// Runs an act and answers what it changed, after checking that nothing changed since the last.
    Balances Act(std::string_view lines) {
        EXPECT_EQ(Describe(Difference(Read(), booked)), "nothing")
            << "a change outside any act, before day " << day + 1;
        Run(lines);
        const Balances change = Difference(Read(), booked);
        Book(change);
        return change;
    }
    void Book(const Balances& change) {
        for (const auto& [currency, amount] : change) total[currency] += amount;
        booked = Read();
    }
    /// An act that ends on the reward popup: it must pay what the cards show.
    /// `alsoPaid` answers, once the popup shows, what the act booked besides.
    void Claim(
        std::string_view lines, std::string_view what,
        const std::function<Balances()>& alsoPaid = [] { return Balances(); }) {
        EXPECT_EQ(Describe(Difference(Read(), booked)), "nothing")
            << "a change outside any act, before day " << day + 1;
        const Balances before = Read();
        Run(lines);
        Run("until 10 visible \"Reward Claim Panel/Full Panel/Claim Button\"\nwait 1\n");
        Balances shown = ShownOnCards();
        for (const auto& [currency, amount] : alsoPaid()) shown[currency] += amount;
        Run("tap \"Reward Claim Panel/Full Panel/Claim Button\"\nwait 0.6\n");
        const Balances change = Difference(Read(), before);
        EXPECT_EQ(Describe(change), Describe(shown)) << what << " on day " << day + 1;
        Book(change);
    }

    void Boot() {
        Run("until 20 scene MainMenu\n");
        booked = Read();
    }
    void Restart() {
        const Balances before = Read();
        Run("restart\nuntil 20 scene MainMenu\n");
        EXPECT_EQ(Describe(Difference(Read(), before)), "nothing") << "a restart on day " << day + 1;
    }
    /// Until the next morning at nine, on both clocks.
    void Sleep() {
        const DateTime now = Clocks::TrustedNow();
        const DateTime morning = UnbiasedTimer::StartOfDayTheNextDay(now) + TimeSpan::FromSeconds(9 * 3600);
        session.SpendInBackground((morning - now).TotalSeconds());
        ++day;
    }

    Session& session;
    int day = 0;
    Balances booked, total;
};

TEST(EconomyDaysTest, FiveWeeksOfComingBackEveryMorningPayWhatTheyShowAndNothingTwice) {
    std::ostringstream output;
    SessionOptions options;
    options.platform.virtualClock = DateTime::Parse("2027-03-01T09:00:00");
    Session session(options, output);
    Player player(session);
    player.Run("set TutorialFinished 1\n");
    player.Boot();
    const Balances start = Read();
    player.Act("grant Car_Card 1\ngrant Money 100000\n");
    const DailyRewardCalendar calendar = DailyRewardCalendar::Load();
    int calendarClaims = 0, freeCrates = 0, dailyTracks = 0, goalClaims = 0, lastGoalDay = -1;

    for (player.day = 0; player.day < kDays;) {
        const int day = player.day;
        const bool isLaunch = day == 0 || day % 5 == 0;
        if (isLaunch && day > 0) player.Restart();

        // The calendar opens by itself at a launch's first visit, else from its button.
        const int calendarDay = calendarClaims % int(calendar.days.size()) + 1;
        if (isLaunch) {
            player.Run("until 3 visible \"Daily Reward Panel\"\nwait 0.6\n");
        } else {
            player.Run("tap \"Daily Reward Button\"\nuntil 1 visible \"Daily Reward Panel\"\nwait 0.6\n");
        }
        player.Claim(fmt::format("until 1 visible \"Days/Day {0}/Badge\"\ntap \"Days/Day {0}\"\n", calendarDay),
                     fmt::format("calendar day {}", calendarDay));
        ++calendarClaims;
        player.Run("until 1 visible \"Main Menu Panel\"\nwait 0.6\n");

        // Both crates are free again a day on; opened, they count the crate goals.
        player.Run("tap \"Crates Button\"\nuntil 1 visible \"Crate Room Panel\"\nwait 0.5\n");
        for (const char* crate : {"Amateur_Crate", "Pro_Crate"}) {
            // The pro crate is first free half a day after the install.
            if (day == 0 && !IsShown(fmt::format("{}/Free Text", crate))) continue;
            player.Run(fmt::format("until 1 visible \"{}/Free Text\"\n", crate));
            player.Claim(fmt::format("tap \"{}/Buy Button\"\n", crate), crate);
            ++freeCrates;
        }
        player.Act("back\nuntil 1 visible \"Main Menu Panel\"\nwait 0.6\n");

        // Today's goals are a new list each day; the crates have done one of them.
        player.Run("tap \"Daily Goals Button\"\nuntil 1 visible \"Daily Goals Panel\"\nwait 1\n");
        const int goalDay = EventRewardManager::Instance->daily_Goal_List_SO->DayIndex();
        EXPECT_NE(goalDay, lastGoalDay) << "the goals did not turn over by day " << day + 1;
        lastGoalDay = goalDay;
        const auto& goals = EventRewardManager::Instance->daily_Goal_List_SO->dailyGoals;
        for (int goal = 0; goal < int(goals.size()); ++goal) {
            if (Daily_Goal_List_SO::GetDailyGoalStatusWithIndex(goal) != LockStatus::Unlocked) continue;
            const DailyReward& reward = goals[std::size_t(goal)].GetDailyGoal().dailyReward;
            const Balances paid =
                player.Act(fmt::format("tap \"Objective {}/Small Reward\"\nuntil 2 visible \"Reward Message Panel/Full "
                                       "Panel/Confirm Button\"\n"
                                       "wait 0.6\ntap \"Reward Message Panel/Full Panel/Confirm Button\"\nwait 1\n",
                                       goal + 1));
            EXPECT_EQ(Describe(paid), Describe({{reward.GetCurrency(), reward.amount}})) << "goal " << goal + 1;
            ++goalClaims;
        }
        player.Act("back\nuntil 1 visible \"Main Menu Panel\"\nwait 0.6\n");

        // Every fourth day the daily track, which opens again each morning: bought when it is new, it pays its race and
        // its prize.
        if (day % 4 == 1) {
            const int track = GameManager::Instance->dailyTrackIndex;
            ASSERT_GE(track, 0) << "no daily track on day " << day + 1;
            player.Run(
                "tap \"Daily Track Button\"\nuntil 1 visible \"Track List Panel\"\nwait 0.6\n"
                "tap \"Daily Track Panel\"\nuntil 1 visible \"Track Panel\"\nwait 0.6\n");
            if (VisibleLabelsWith("Select").empty()) {
                const int price = Database::Instance->allTracks[std::size_t(track)].track.price;
                EXPECT_EQ(Describe(player.Act("tap \"Buy Or Select Button\"\nwait 0.6\n")),
                          Describe({{CurrencyInGame::Money, -price}}));
            }
            player.Run("tap \"Buy Or Select Button\"\nuntil 1 visible \"Garage Panel\"\nwait 0.6\n");
            if (!IsShown("Start Button")) {
                EXPECT_EQ(Describe(player.Act("tap \"Card Price Button\"\nuntil 1 visible \"Start Button\"\n")),
                          Describe({{CurrencyInGame::Car_Card, -1}}));
            }
            // The race's money is booked with the result, and the prize comes on top.
            const int tiresBefore = Tires();
            player.Run(
                "wait 0.6\ntap \"Start Button\"\nuntil 30 event RaceStarted\ndrive 150\nuntil 1 event GameOver\n");
            EXPECT_LT(Tires(), tiresBefore) << "the race took no tyres";
            const GameOver* result = FindComponent<GameOver>();
            ASSERT_TRUE(result && session.Race().Outcome());
            if (session.Race().Outcome()->success) {
                player.Claim("until 10 visible \"Reward Claim Panel/Full Panel\"\n", "the daily track's prize and race",
                             [result] {
                                 return Balances{{CurrencyInGame::Money, result->TotalMoneyEarned()}};
                             });
                ++dailyTracks;
            }
            player.Act(
                "until 10 visible \"Buttons Panel/Row/Home Button\"\ntap \"Buttons Panel/Row/Home Button\"\n"
                "until 20 scene MainMenu\nwait 1\n");
        }

        // Tyres: three left, and back a thousand seconds after the countdown has ended, the game finds six.
        if (day == 9) {
            player.Act(fmt::format("grant Tire {}\n", 3 - Tires()));
            ASSERT_EQ(Tires(), 3);
            const DateTime end =
                UnbiasedTimerGetter::ReadTimestamp(GameConstants::CountdownTimesSaveName_Tires, Clocks::TrustedNow());
            session.SpendInBackground((end - Clocks::TrustedNow()).TotalSeconds() + 1000);
            player.Restart();
            player.Run("wait 1\n");
            EXPECT_EQ(Tires(), 6);
        }

        // Setting the device's clock two days on, even across a restart, frees no crate and brings no calendar day.
        if (day == 12) {
            player.Run("device-clock 172800\n");
            player.Restart();
            player.Run("wait 1.5\n");
            EXPECT_FALSE(IsShown("Daily Reward Panel")) << "the calendar opened for the device's time";
            player.Run(
                "tap \"Crates Button\"\nuntil 1 visible \"Crate Room Panel\"\nwait 0.5\n"
                "until 1 visible \"Amateur_Crate/Counter Panel\"\nuntil 1 visible \"Pro_Crate/Counter Panel\"\n"
                "back\nuntil 1 visible \"Main Menu Panel\"\nwait 0.6\ndevice-clock -172800\n");
        }

        player.Sleep();
    }

    EXPECT_EQ(calendarClaims, kDays);
    EXPECT_EQ(freeCrates, 2 * kDays - 1);
    EXPECT_GE(goalClaims, kDays);
    EXPECT_GE(dailyTracks, 6);
    // Each balance is where the acts took it, and the game's own books of earnings and spending agree.
    for (const CurrencyInGame currency : {CurrencyInGame::Money, CurrencyInGame::Gold}) {
        const int earned = SaveManager::GetTotalCurrencyChangeAmount(currency, GameConstants::EarnedPostfix);
        const int spent = SaveManager::GetTotalCurrencyChangeAmount(currency, GameConstants::SpentPostfix);
        EXPECT_EQ(Read().at(currency) - start.at(currency), earned - spent) << EnumName(currency);
        EXPECT_EQ(Read().at(currency) - start.at(currency), player.total[currency]) << EnumName(currency);
    }
    fmt::print(
        "[economy] {} days: {} calendar days, {} free crates, {} daily-track prizes, {} goals claimed; money {:+}, "
        "gold {:+}\n",
        kDays, calendarClaims, freeCrates, dailyTracks, goalClaims,
        Read().at(CurrencyInGame::Money) - start.at(CurrencyInGame::Money),
        Read().at(CurrencyInGame::Gold) - start.at(CurrencyInGame::Gold));
    session.Finish();
}

}  // namespace
}  // namespace polvera::playtest
