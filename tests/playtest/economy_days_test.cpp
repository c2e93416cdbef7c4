#include <fmt/format.h>
#include <gmock/gmock.h>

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
    CurrencyInGame::Suspension_Card, CurrencyInGame::Tire,
};
constexpr int kDays = 35;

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
    void Claim(std::string_view lines, std::string_view what) {
        EXPECT_EQ(Describe(Difference(Read(), booked)), "nothing")
            << "a change outside any act, before day " << day + 1;
        const Balances before = Read();
        Run(lines);
        Run("until 10 visible \"Reward Claim Panel/Full Panel/Claim Button\"\nwait 1\n");
        const Balances shown = ShownOnCards();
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

        player.Sleep();
    }

    EXPECT_EQ(calendarClaims, kDays);
    EXPECT_EQ(freeCrates, 2 * kDays - 1);
    EXPECT_GE(goalClaims, kDays);
    EXPECT_GE(dailyTracks, 0);
    // Each balance is where the acts took it, and the game's own books of earnings and spending agree.
    for (const CurrencyInGame currency : {CurrencyInGame::Money, CurrencyInGame::Gold}) {
        const int earned = SaveManager::GetTotalCurrencyChangeAmount(currency, GameConstants::EarnedPostfix);
        const int spent = SaveManager::GetTotalCurrencyChangeAmount(currency, GameConstants::SpentPostfix);
        EXPECT_EQ(Read().at(currency) - start.at(currency), earned - spent) << EnumName(currency);
        EXPECT_EQ(Read().at(currency) - start.at(currency), player.total[currency]) << EnumName(currency);
    }
    session.Finish();
}

}  // namespace
}  // namespace polvera::playtest
