#include <fmt/format.h>

#include <iostream>

#include "game/foundation/data/database.h"
#include "support/game_test.h"

// A player who only races: no store, adverts, crates, daily rewards or goals. Each career track is raced once, in
// order, and pays its finish and the challenges won on it. The driving points (drift, edge, time and a clean race)
// pay more on top, and count for nothing here, so the figures are the least that such a player has.
namespace polvera {
namespace {

struct Purse {
    int money = 0, carCards = 0;

    void Add(const Reward& reward) {
        if (reward.GetCurrency() == CurrencyInGame::Money) money += reward.amount;
        if (reward.GetCurrency() == CurrencyInGame::Car_Card) carCards += reward.amount;
    }
};

/// The player before the first car of a class that a season needs, and what that car costs.
struct Purchase {
    int season = 0;
    CarClass carClass = CarClass::E;
    Purse before;
    CarPrice price;
};

enum class Stars {
    /// Only those that open the next track and season: the poorest player who still goes on.
    JustEnough,
    /// All of them, and so every season's reward.
    Every
};

/// Buys the first car of each new class with money, or with car cards when there are enough.
std::vector<Purchase> RaceTheCareer(Stars effort) {
    const Database& database = *Database::Instance;
    std::vector<Purchase> purchases;
    Purse purse;
    CarClass owned = database.allCars.front().carProperties.carClass;  // the first car, for one car card
    int stars = 0;
    const auto& seasons = database.allCareerSeasons;
    for (std::size_t s = 0; s < seasons.size(); ++s) {
        const auto& tracks = seasons[s].careerTracks;
        const CarClass needed = tracks.front().CarClassNeeded();
        if (needed != owned) {
            const Car_SO& car = *std::ranges::find(database.allCars, needed,
                                                   [](const Car_SO& each) { return each.carProperties.carClass; });
            Purchase& purchase = purchases.emplace_back(Purchase{int(s), needed, purse, {}});
            for (const CarPrice& price : car.carProperties.carPrice) {
                const int have = price.currency == CurrencyInGame::Car_Card ? purse.carCards : purse.money;
                if (price.currency == CurrencyInGame::Money || have >= price.Price()) purchase.price = price;
                if (have >= price.Price()) break;
            }
            (purchase.price.currency == CurrencyInGame::Car_Card ? purse.carCards : purse.money) -=
                purchase.price.Price();
            owned = needed;
        }
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            const Track_Career_SO& track = tracks[t];
            purse.money += track.EndGameMoneyReward(true);
            int next = 0;  // stars that open what comes after this track
            if (t + 1 < tracks.size())
                next = tracks[t + 1].GetStarsToUnlock();
            else if (s + 1 < seasons.size())
                next = seasons[s + 1].GetStarsToUnlockThisSeason();
            const int won = effort == Stars::Every ? int(track.challanges.size())
                                                   : std::clamp(next - stars, 0, int(track.challanges.size()));
            for (int c = 0; c < won; ++c) purse.Add(track.challanges[std::size_t(c)].reward);
            stars += won;
        }
        if (effort == Stars::Every) purse.Add(seasons[s].seasonCompleteReward);
    }
    return purchases;
}

class CareerEconomyTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(CareerEconomyTest, APlayerWhoOnlyRacesAffordsACarOfEachClassBeforeTheSeasonThatNeedsIt) {
    for (const Stars effort : {Stars::JustEnough, Stars::Every}) {
        const std::vector<Purchase> purchases = RaceTheCareer(effort);
        EXPECT_EQ(purchases.size(), 4u) << "a season of each class after the first";
        for (const Purchase& bought : purchases) {
            const bool isCards = bought.price.currency == CurrencyInGame::Car_Card;
            const int have = isCards ? bought.before.carCards : bought.before.money;
            std::cout << fmt::format(
                "[economy] {} stars, before season {}: {} money and {} car cards; a class {} car "
                "costs {} {}\n",
                effort == Stars::Every ? "every" : "just enough", bought.season + 1, bought.before.money,
                bought.before.carCards, EnumName(bought.carClass), bought.price.Price(),
                EnumName(bought.price.currency));
            // Ten per cent to spare: a race or two lost on the way does not stop the career.
            EXPECT_GE(have, bought.price.Price() * 11 / 10)
                << "season " << bought.season + 1 << " needs class " << EnumName(bought.carClass);
        }
    }
}

TEST_F(CareerEconomyTest, TheFirstCarCostsOneCarCard) {
    const auto& prices = Database::Instance->allCars.front().carProperties.carPrice;
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].currency, CurrencyInGame::Car_Card);
    EXPECT_EQ(prices[0].Price(), 1);
}

}  // namespace
}  // namespace polvera
