/*
 * Tests the engine's basic services: events, enum names, data files, shared resources and random
 * numbers. The first groups need no engine and work on plain values, while those on the Core
 * fixture run with one, as they use its shared state. Event tests record calls as letters in a
 * string, so a single comparison checks both which handlers ran and in what order.
 */
#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using Core = EngineTest;

// The gaps are deliberate test values: -1 lies below the range, 1 inside a gap and 40 past the
// end.
enum class Gear { Reverse = 0, First_Gear = 2, TOP = 39 };

struct Listener : Tracked {
    std::string heard;
    void A(int) { heard += 'a'; }
    void B() { heard += 'b'; }
};

TEST(Events, ChangesMadeDuringARaiseCountFromTheNext) {
    Event<int> event;
    Listener listener;
    // In the first raise this handler swaps the list, yet A, already in line, still runs and B
    // does not. The second raise runs B alone, which gives "ab".
    event.Add(&listener, [&] {
        event.RemoveAll(&listener);
        event.Add(&listener, &Listener::B);
    });
    event.Add(&listener, &Listener::A);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(listener.heard, "ab");
}

TEST(Events, RemovingTakesOutTheLastOccurrenceOfThatOwnerAndMethod) {
    Event<int> event;
    Listener listener, other;
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    event.Add(&other, &Listener::A);
    // Leaves A and B of this listener, heard as "ab", and the other one's "a". Taking out the
    // first A instead would give "baa".
    event.Remove(&listener, &Listener::A);
    event.Raise(1);
    EXPECT_EQ(listener.heard + other.heard, "aba");
}

TEST(Events, NothingRunsAfterItsOwnerOrEvenTheEventIsGone) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    const auto answer = WhileAlive(doomed.get(), [](int) { ADD_FAILURE(); });
    // Destroys a later handler's owner and then the event itself while it is being raised. The
    // raise must skip the first and still reach the survivor's B without using the event again.
    event->Add(&survivor, [&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::B);
    event->Add(&survivor, &Listener::B);
    event->Raise();
    answer(1);
    EXPECT_EQ(survivor.heard, "b");
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_EQ(EnumName(Gear::First_Gear), "First_Gear");
    for (const int stray : {-1, 1, 40}) EXPECT_EQ(EnumName(Gear(stray)), "");
    EXPECT_EQ(ParseEnum<Gear>("TOP"), Gear::TOP);
    EXPECT_FALSE(ParseEnum<Gear>("top") || ParseEnum<Gear>(""));
    EXPECT_THAT(EnumValues<Gear>(), ElementsAre(Gear::Reverse, Gear::First_Gear, Gear::TOP));
}

TEST(Data, ABaseWithChangesReadsAsOneRecord) {
    const DataNode file = DataNode::Parse(
        R"({"base": {"tyres": {"grip": 1, "width": 0.2}, "gear": "TOP"}, "car": {"tyres": {"grip": 2}, "paint": "#f008"}})",
        "cars.json");
    // The car's own members win and nested records merge member by member, so the grip is 2 while
    // the width still comes from the base.
    const DataNode car = file["car"].Over(file["base"]);
    EXPECT_EQ(car["tyres"]["grip"].As<float>(), 2);
    EXPECT_EQ(car["tyres"]["width"].As<float>(), 0.2f);
    EXPECT_EQ(car["gear"].As<Gear>(), Gear::TOP);
    EXPECT_EQ(car["paint"].As<Color>(), (Color{1, 0, 0, 8 / 15.0f}));
    EXPECT_EQ(car.Get("seats", 2), 2);
}

TEST(Data, EveryFaultNamesFileAndMember) {
    const DataNode car =
        DataNode::Parse(R"({"cars": [{"id": 3000000000, "gear": "Sixth", "size": [1, "2"], "paint": "#12"}]})",
                        "cars.json")["cars"]
            .Items()[0];
    // Each read is wrapped so that it throws inside the matcher. 3000000000 is whole but too large
    // for an int of 32 bits, and the default given to Get covers a missing member, not a malformed
    // one.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { car["mass"]; }, "cars.json: cars[0].mass: is missing"},
        {[&] { car["id"].As<int>(); }, "cars.json: cars[0].id: expected a whole number"},
        {[&] { car["gear"].As<Gear>(); }, "cars.json: cars[0].gear: unknown name \"Sixth\""},
        {[&] { car["size"].As<Vec2>(); }, "cars.json: cars[0].size[1]: expected a number"},
        {[&] { car.Get("paint", kWhite); }, "cars.json: cars[0].paint: expected a colour"},
        {[&] {
             car.AllowOnly({"id", "size", "paint"});
         },
         "cars.json: cars[0].gear: unknown member"},
        {[] { DataNode::Parse("{\n,", "cars.json"); }, "cars.json: parse error at line 2"},
        {[] { Assets::ReadData("no/such.json"); }, "assets/no/such.json: cannot be read"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
    }
}

TEST_F(Core, ResourcesAreSharedUntilReleasedUnused) {
    int made = 0;
    Resources::RegisterFolder<std::string>("Cars/", [&](std::string_view name) {
        return name == "Ghost" ? nullptr : std::make_shared<std::string>(fmt::format("{} {}", name, ++made));
    });
    // A maker for one exact name goes before the one for its folder.
    Resources::Register<std::string>("Cars/Kart", [] { return std::string("own maker"); });

    const auto held = Resources::Load<std::string>("Cars/Hatch");
    EXPECT_EQ(*Resources::Load<std::string>("Cars/Wagon"), "Wagon 2");
    EXPECT_EQ(*Resources::Load<std::string>("Cars/Wagon"), "Wagon 2");
    // Hatch was made first and is still held here, so it survives as the same object. Nobody holds
    // Wagon, so the next load makes it again, as number 3.
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<std::string>("Cars/Hatch"), held);
    EXPECT_EQ(*Resources::Load<std::string>("Cars/Wagon"), "Wagon 3");

    EXPECT_EQ(*Resources::Load<std::string>("Cars/Kart"), "own maker");
    EXPECT_FALSE(Resources::TryLoad<std::string>("Cars/Ghost") || Resources::TryLoad<int>("Cars/Hatch"));
    EXPECT_THROW(Resources::Load<std::string>("Boats/Hatch"), std::runtime_error);
}

TEST_F(Core, TheSeedDecidesTheRandomNumbersAndRangesAreCovered) {
    const auto roll = [&](std::uint64_t seed) {
        Restart({.seed = seed});
        std::vector<int> counts(6);
        // The upper bound is left out, so -3 to 2 become the indices 0 to 5; at() throws if a
        // number falls outside.
        for (int i = 0; i < 6000; ++i) ++counts.at(std::size_t(Random::Shared().Int(-3, 3) + 3));
        return counts;
    };
    const std::vector<int> counts = roll(7);
    // 6000 rolls over six values give about 1000 each. The fixed seed makes the counts the same in
    // every run, so the limits cannot fail by chance.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
    EXPECT_EQ(roll(7), counts);
    EXPECT_NE(roll(8), counts);
}

}  // namespace
}  // namespace polvera
