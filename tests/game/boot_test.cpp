/*
 * Boots the game twice in one test, to check the tyres of a fresh install and that saved money
 * outlasts a new start.
 */
#include "support/game_test.h"

namespace polvera {
namespace {

using Booting = GameTest;

TEST_F(Booting, AFreshInstallHasTenTyresAndKeepsWhatIsSaved) {
    Boot();
    EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Tire), 10);
    GameProgress::Instance->MoneyChange(500, CurrencyInGame::Money, CurrencySource::EndGame);
    GameProgress::Instance->SaveAllData();

    Boot();
    EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Money), 500);
}

}  // namespace
}  // namespace polvera
