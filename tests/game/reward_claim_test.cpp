/*
 * Checks how rewards are classified, drawn, booked and shown. The plain tests call the reward
 * types and the weighted draw directly, without booting the game. The fixture tests boot to the
 * menu, send a claim message through the event manager, then step the game forward and look at the
 * pop-up's cards, its claim button and the player's balances. Balances carry over within a test,
 * so expectations on them compare with a value read just before the request. The last test builds
 * its own panel and fills it from database tracks.
 */
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "game/economy/rewards/crate_reward.h"
#include "game/economy/rewards/reward.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/garage/career/track_reward_ui.h"
#include "support/game_test.h"

namespace polvera {
namespace {

// Only the weight of each entry is filled in, because the draw returns an index and the reward
// behind it does not matter. Entries keep the order of the braces, so an expected index is a
// position in them.
CrateReward_List_SO ListOfWeights(std::initializer_list<int> weights) {
    CrateReward_List_SO list;
    for (const int weight : weights) {
        CrateReward_SO entry;
        entry.crateReward.probability = weight;
        list.crateRewardList.push_back(entry);
    }
    return list;
}

TEST(RewardTest, OnlyTheTwoCratesAreCratesAndACalendarWeekIsSevenDays) {
    ChallangeReward reward;
    for (const RewardTypes type : {RewardTypes::Money, RewardTypes::Amateur_Crate, RewardTypes::Pro_Crate,
                                   RewardTypes::Random_Reward_Card, RewardTypes::Daily_Track_Reward}) {
        reward.rewardType = type;
        const bool isCrate = type == RewardTypes::Amateur_Crate || type == RewardTypes::Pro_Crate;
        EXPECT_EQ(reward.IsRewardACrate(), isCrate) << EnumName(type);
        // The two predicates have to be opposites for each listed type, so a type accepted by both
        // or by neither fails.
        EXPECT_NE(reward.IsReward_a_Reward(), isCrate) << EnumName(type);
    }
    reward.SetAmount(600);
    EXPECT_EQ(reward.amount, 600);
    // Days count from 1, so day 7 still belongs to week 1 and day 8 opens week 2. A plain day / 7
    // would put day 1 into week 0.
    for (const auto& [day, week] : {std::pair{1, 1}, {7, 1}, {8, 2}, {28, 4}, {29, 5}}) {
        EXPECT_EQ(DailyReward::GetWeek(day), week) << day;
    }
}

TEST(CrateDrawTest, AnEntryIsDrawnByItsWeightAndTheLastCatchesTheRest) {
    struct Case {
        std::initializer_list<int> weights;
        float u;
        int index;
    };
    // The weights 1, 0, 3 add up to 4, so u = 0.24 reaches 0.96, inside the first entry, while 0.3
    // reaches 1.2, passes the weightless second entry and lands on index 2. At u = 1 the full 4 is
    // reached and the last entry has to catch it. {0, 0} has no weight to divide, so the last
    // entry is taken again, and with {0, 5} a u of 0 must not pick the weightless first one.
    for (const Case& c : {Case{{1, 0, 3}, 0.2f, 0}, Case{{1, 0, 3}, 0.3f, 2}, Case{{1, 0, 3}, 1, 2},
                          Case{{1, 0, 3}, 0.24f, 0}, Case{{0, 0}, 0.5f, 1}, Case{{0, 5}, 0, 1}}) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(ListOfWeights(c.weights).GetRandomGiftIndexes(c.u), c.index);
    }
}

TEST(CrateDrawTest, ACratesListFollowsHowItWasWon) {
    using Source = CurrencySource;
    struct Case {
        RewardTypes type;
        Source source;
        std::optional<std::string> list;
    };
    // EndGame and Daily_Reward have crate lists of their own, while Crate_Room and FreeRewards
    // share the general one. An empty optional answers both for a source without a crate list,
    // here Daily_Goal, and for a reward that is no crate, even if its source has lists.
    const std::vector<Case> cases{
        {RewardTypes::Amateur_Crate, Source::EndGame, Strings::endGame_Amateur_Crate_Reward_List},
        {RewardTypes::Pro_Crate, Source::Daily_Reward, Strings::dailyReward_Pro_Crate_Reward_List},
        {RewardTypes::Pro_Crate, Source::Crate_Room, Strings::pro_Crate_Reward_List},
        {RewardTypes::Pro_Crate, Source::FreeRewards, Strings::pro_Crate_Reward_List},
        {RewardTypes::Amateur_Crate, Source::Daily_Goal, std::nullopt},
        {RewardTypes::Gold, Source::EndGame, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.value_or("none"));
        EXPECT_EQ(GetResourceAddressForCrate(c.type, c.source), c.list);
    }
}

/// The menu's reward popup, asked for as the rest of the game asks for it.
class RewardClaimTest : public GameTest {
protected:
    void SetUp() override {
        BootToMenu();
        RunFor(3);
    }

    static RewardClaimPopUp& PopUp() { return AllObjects().GetInChildren<RewardClaimPopUp>(); }
    // A null reference counts as not shown, so callers need no check of their own.
    static bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActive(); }
    static int ShownCards() {
        return int(
            std::ranges::count_if(PopUp().rewardCards, [](const auto& card) { return card->object.IsActive(); }));
    }
    static void Ask(PopUpClaimRewardMessage message) {
        EventManager::ShowPopUp(PopUpType::RewardClaim, std::make_shared<PopUpClaimRewardMessage>(std::move(message)));
    }
    static int Balance(CurrencyInGame currency) { return GameProgress::Instance->Balance(currency); }
    static int AllCards() {
        int cards = 0;
        // Walks the enum by number, which relies on the card currencies lying side by side from
        // Car_Card to Spoiler_Card, both included. Another currency placed between them would be
        // counted as a card.
        for (int c = int(CurrencyInGame::Car_Card); c <= int(CurrencyInGame::Spoiler_Card); ++c) {
            cards += Balance(CurrencyInGame(c));
        }
        return cards;
    }
    void Claim() {
        // The tap goes through the input system at the button's centre instead of calling a
        // handler, so the button must also be reachable there. A frame runs after each phase,
        // which keeps press and release in separate frames.
        const Vec2 middle = PopUp().confirmButton->rect.WorldRect().Center();
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Get().PushTouch(0, phase, middle);
            RunFrames(1);
        }
    }
};

TEST_F(RewardClaimTest, ManySeededDrawsFallOnEachEntryOfACratesListAsOftenAsItsWeightSays) {
    constexpr int kDraws = 100'000;
    const auto list = Resources::Load<const CrateReward_List_SO>(Strings::pro_Crate_Reward_List);
    // The draw without an argument takes its number from the shared generator, so a fixed seed
    // makes the counts repeat from run to run.
    Random::Shared() = Random(2027);
    std::vector<int> counts(list->crateRewardList.size());
    // at() throws on an index outside the list, and a negative one turns into a huge number by the
    // cast, so a bad index fails the test instead of writing past the counts.
    for (int i = 0; i < kDraws; ++i) ++counts.at(std::size_t(list->GetRandomGiftIndexes()));
    double total = 0;
    for (const CrateReward_SO& entry : list->crateRewardList) total += entry.crateReward.probability;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The total is a double, which keeps the division from being cut to 0. An entry with a
        // quarter of the weight expects 25,000 draws, give or take about 685. For a weight of 0
        // the tolerance is 0 too, so a single draw of it fails.
        const double share = list->crateRewardList[i].crateReward.probability / total;
        // Five standard deviations of the count: a fair draw misses by more about once in two million runs.
        EXPECT_NEAR(counts[i], kDraws * share, 5 * std::sqrt(kDraws * share * (1 - share))) << "entry " << i;
    }
}

TEST_F(RewardClaimTest, APopUpWithNothingToDrawCanStillBeClaimedAndSaysSoOnce) {
    int claims = 0;
    Tracked listener;
    EventManager::OnRewardClaimButtonClicked.Add(&listener, [&] { ++claims; });
    Ask(PopUpClaimRewardMessage(RewardTypes::Car_Bundle, CurrencySource::EndGame));
    RunFor(0.6);
    EXPECT_TRUE(PopUp().childTransform->IsActive());
    EXPECT_EQ(ShownCards(), 0);
    ASSERT_TRUE(IsShown(PopUp().claimButton)) << "the player must be able to leave it";
    // One tap has to close the pop-up and raise the click event exactly once; press and release
    // must not count separately.
    Claim();
    EXPECT_FALSE(PopUp().childTransform->IsActive());
    EXPECT_EQ(claims, 1);
}

TEST_F(RewardClaimTest, ACrateBooksItsThreeDrawsAtOnceAndThenTurnsTheirCards) {
    const int gold = Balance(CurrencyInGame::Gold), money = Balance(CurrencyInGame::Money), cards = AllCards();
    Ask(PopUpClaimRewardMessage(RewardTypes::Pro_Crate, CurrencySource::Crate_Room));
    EXPECT_TRUE(IsShown(PopUp().crateAnim));
    // The draws are random, so no single balance can be named; the tuples differ as soon as one of
    // the three values has moved. No frame runs between the request and this line, so the booking
    // must happen within the request itself.
    EXPECT_NE(std::tuple(gold, money, cards),
              std::tuple(Balance(CurrencyInGame::Gold), Balance(CurrencyInGame::Money), AllCards()))
        << "booked before the first card shows";
    EXPECT_EQ(ShownCards(), 0);
    // The samples lie between the steps of the animation: one card at 1.6 seconds, three at 2.8
    // but no button yet, and the button by 5.4. A change to the timing has to keep them there.
    RunFor(1.6);
    EXPECT_EQ(ShownCards(), 1);
    RunFor(1.2);
    EXPECT_EQ(ShownCards(), 3);
    EXPECT_FALSE(IsShown(PopUp().claimButton));
    RunFor(2.6);
    for (const Ref<RewardCard>& card : PopUp().rewardCards) {
        ASSERT_NE(card->ShownReward(), nullptr);
        EXPECT_EQ(card->amountText->text, Strings::Score(card->ShownReward()->amount));
    }
    EXPECT_TRUE(IsShown(PopUp().claimButton));
}

TEST_F(RewardClaimTest, AReadyRewardIsBookedHereOnlyForADayOfTheCalendar) {
    for (const CurrencySource source : {CurrencySource::Daily_Reward, CurrencySource::Season_Complete}) {
        SCOPED_TRACE(EnumName(source));
        auto reward = std::make_shared<DailyReward>();
        reward->rewardType = RewardTypes::Gold;
        reward->amount = 7;
        reward->currencySource = source;
        // Read anew in each pass, because the first one leaves its 7 gold behind.
        const int gold = Balance(CurrencyInGame::Gold);
        Ask(PopUpClaimRewardMessage(reward));
        RunFor(0.5);
        EXPECT_EQ(ShownCards(), 1) << "one reward shows on the middle card alone";
        RunFor(0.7);
        // Comparing addresses shows that the card holds the very reward that was handed in. Index
        // 0 is the middle card.
        EXPECT_EQ(PopUp().rewardCards[0]->ShownReward(), reward.get());
        EXPECT_EQ(Balance(CurrencyInGame::Gold) - gold, source == CurrencySource::Daily_Reward ? 7 : 0);
        RunFor(0.6);
        ASSERT_TRUE(IsShown(PopUp().claimButton));
        Claim();
    }
}

TEST_F(RewardClaimTest, ATrackShowsWhatARaceOnItPays) {
    SceneObject& panel = CreateObject("Track Reward");
    const auto addPrize = [&](std::string name) -> TrackPrize& {
        SceneObject& object = panel.AddChild(std::move(name));
        auto& prize = object.Add<TrackPrize>();
        prize.rewardName = object.AddChild("Name").Add<Label>();
        prize.rewardImage = object.AddChild("Image").Add<Image>();
        // The price gets a row of its own because the panel hides the price's parent when there is
        // no amount to show. As a direct child of the prize, it would take the picture down with
        // it.
        prize.currencyPrice = object.AddChild("Row").AddChild("Price").Add<Label>();
        prize.currencyIcon = object.AddChild("Icon").Add<Image>();
        return prize;
    };
    auto& ui = panel.Add<TrackRewardUI>();
    ui.trackPrizeCurrency = addPrize("Money");
    ui.trackPrizeCrateOrSurprizeCard = addPrize("Second");
    SceneObject& list = panel.AddChild("Challenges");
    ui.trackPrizeListCareer = list.Add<TrackPrizeListCareer>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = list.AddChild("Row");
        auto& prize = row.Add<TrackPrizeCareer>();
        prize.starImage = row.AddChild("Star").Add<Image>();
        prize.rewardAmountText = row.AddChild("Amount").Add<Label>();
        prize.challangeReqText = row.AddChild("Text").Add<Label>();
        ui.trackPrizeListCareer->trackPrizesList.push_back(prize);
    }
    const GameConstants& constants = *GameConstants::Instance;

    const Track_SO& quick = Database::Instance->allTracks.at(1);
    ui.Init(quick, false);
    EXPECT_EQ(ui.trackPrizeCurrency->currencyPrice->text, Strings::Score(quick.EndGameMoneyReward(true)));
    EXPECT_FALSE(list.IsActive());
    EXPECT_FALSE(ui.trackPrizeCrateOrSurprizeCard->currencyPrice->object.Parent()->IsActive());
    EXPECT_EQ(ui.trackPrizeCrateOrSurprizeCard->rewardImage->sprite,
              constants.rewardTypeDict.at(RewardTypes::Random_Reward_Card).bigImage);

    const Track_Career_SO& career = Database::Instance->allCareerSeasons.at(0).careerTracks.at(1);
    // Set before Init, which fills the rows from these statuses. Unlocked and UnlockedAndNotSeen
    // both light the star and Locked does not, hence i < 2 below.
    career.SetStatusOfChallange(0, LockStatus::Unlocked);
    career.SetStatusOfChallange(1, LockStatus::UnlockedAndNotSeen);
    career.SetStatusOfChallange(2, LockStatus::Locked);
    // The same panel is filled a second time, so Init has to undo the quick race's layout: the
    // hidden list comes back and the money prize goes.
    ui.Init(career, true);
    EXPECT_TRUE(list.IsActive());
    EXPECT_FALSE(ui.trackPrizeCurrency->object.IsActive());
    const auto& rows = ui.trackPrizeListCareer->trackPrizesList;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->starImage->sprite, constants.GetStarSprite(i < 2));
        EXPECT_EQ(rows[i]->rewardAmountText->text, Strings::Score(career.challanges[i].reward.amount));
        EXPECT_EQ(rows[i]->challangeReqText->text, career.challanges[i].GetNamesOfAllRequirements());
    }
    EXPECT_EQ(ui.trackPrizeCrateOrSurprizeCard->rewardImage->sprite,
              constants.rewardTypeDict.at(career.GetRewardType()).bigImage);
}

}  // namespace
}  // namespace polvera
