/*
 * Checks a singleton that is made lazily: Instance() makes its object on first use, keeps handing
 * out the same one across a scene load, and after a destroy answers null until a restart.
 */
#include "game/foundation/singleton_new.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace polvera {

class Lighthouse : public SingletonNew<Lighthouse> {};

namespace {

using LazySingleton = EngineTest;

TEST_F(LazySingleton, IsMadeOnceSurvivesLoadsAndStaysGoneForTheRun) {
    const Ref<Lighthouse> first = Lighthouse::Instance();
    EXPECT_EQ(first->object.name, "Lighthouse");
    Scenes::Register("Next", {.build = [](SceneBuilder&) {}});
    Scenes::Load("Next");
    RunFrames(1);
    EXPECT_EQ(Lighthouse::Instance(), &*first);

    first->object.DestroyNow();
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    Restart();
    EXPECT_NE(Lighthouse::Instance(), nullptr);
}

TEST_F(LazySingleton, TakesOneFromTheSceneAndComplainsOfTwo) {
    // Added before anything calls Instance(), so both stand in the scene first: the call returns
    // the earlier one, logs the error and destroys neither.
    const Lighthouse& placed = CreateObject("North").Add<Lighthouse>();
    CreateObject("South").Add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), &placed);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("never be more than 1 singleton")));
    EXPECT_EQ(FindComponents<Lighthouse>().size(), 2u);
}

}  // namespace
}  // namespace polvera
