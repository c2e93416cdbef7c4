/*
 * Fits modifications to the game's own cars, in the menu or in a race, and checks the result on
 * the car's materials, meshes, wheels and lights. LoadCar gives a test its car and WithId a
 * modification from the database; the test then applies it directly, or goes through
 * SetSavedModOnCar with a car index, a kind and an id. ExpectFitted holds the check for each kind,
 * so that several tests judge a fitting alike. Much of the state is shared through the game, the
 * database and the saved progress, so saved choices, track flags and the multiplayer flag are set
 * before the car that depends on them is loaded.
 */
#include "game/garage/modification.h"

#include "engine/core/resources.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/realtime/multiplayer_wheel_rotation.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Leaves the values out: the paint test compares the names before and after a fitting, so a
// property that the paint adds or drops is noticed even where no value is checked.
std::set<std::string> PropertyNames(const Material& material) {
    std::set<std::string> names;
    for (const auto& [name, value] : material.properties) names.insert(name);
    return names;
}

// The angles come in the order of wheelData, and the expectations rely on it: the first two belong
// to the front wheels, the last two to the rear ones.
std::vector<float> Cambers(const ModPartsOnCar& parts) {
    std::vector<float> angles;
    for (const auto& wheel : parts.object.Get<VehicleController>().wheelData()) angles.push_back(wheel.camberAngleZ);
    return angles;
}

/// The game's own cars in its menu, with what they can be fitted with.
class ModificationTest : public FlowTest {
protected:
    /// The garage's car `index`, as the game makes it; it has raised its car-loaded event once this returns.
    ModPartsOnCar& LoadCar(int index, std::string tag = "Player") {
        // Set before the car is made, so that what runs while the car starts already finds it as
        // the current one.
        Game().currentCarIndex = index;
        const Car_SO& table = Database::Instance->allCars.at(index);
        // The tag goes onto the copy through the callback, not after the call, because it decides
        // how the car is fitted: "Player" gets the saved choices while loading, "Rival" waits for
        // ids, and "Untagged" takes no camber.
        SceneObject& car = Instantiate(*table.GetCarPrefab(), nullptr, [&](SceneObject& copy) { copy.tag = tag; });
        RunFrames(2);
        return car.Get<ModPartsOnCar>();
    }
    // An id is not a position: on the first car paint 19 stands at position 4 of its list.
    // GetModIndex turns the one into the other before the list is read.
    static const Modification& WithId(int carIndex, Mods mod, int id) {
        const auto& list = Database::Instance->allCars.at(carIndex).GetModificationListForSelectedMod(mod);
        return *list.at(GameProgress::GetModIndex(carIndex, mod, id));
    }
    // Gives a writable material even for a const car, so that a test can put values of its own on
    // the body before it fits a paint.
    static Material& Paint(const ModPartsOnCar& parts) { return parts.BodyMaterial(parts.bodyColorIndex); }
    // Counts what hangs under the mount, so a fitting that left the old wing in place would show
    // as 2. The car must have a mount, as the pointer is followed unchecked.
    static std::size_t SpoilerCount(const ModPartsOnCar& parts) {
        return parts.spoilerTransform->object.Children().size();
    }
};

/// Whether the car shows the modification: each kind is seen in the part that it changes.
void ExpectFitted(const ModPartsOnCar& parts, const Modification& fitted, Bounds body) {
    // Callers run this in loops over many modifications; the trace puts the kind and the id into
    // each failure below.
    SCOPED_TRACE(fmt::format("{} {}", EnumName(fitted.mod), fitted.Id()));
    // A cast to a reference throws std::bad_cast when the modification has no colour, so a kind
    // listed under the wrong case fails here and is not compared at all.
    const auto colorOf = [](const Modification& each) { return dynamic_cast<const I_Mod_Color&>(each).GetColor(); };
    switch (fitted.mod) {
        case Mods::Color:
            EXPECT_EQ(parts.BodyMaterial(parts.bodyColorIndex).Get<Color>(Material::kColor), colorOf(fitted));
            break;
        case Mods::Glass_Color:
            EXPECT_EQ(parts.BodyMaterial(parts.glassColorIndex).Get<Color>(Material::kColor), colorOf(fitted));
            break;
        case Mods::Caliper_Color:
            for (const auto& caliper : parts.caliperRenderers) {
                EXPECT_EQ(caliper->materials.at(0)->Get<Color>(Material::kColor), colorOf(fitted));
            }
            break;
        case Mods::Rim:
            // Both levels of detail have to change, or the wheel would show the old rim again at
            // another distance. The level is part of the path: rim 7 at level 1 is Rim_07_LOD_1.
            for (int level = 0; level < 2; ++level) {
                const auto model = Resources::Load<const ModModel>(ModResourcePath(Mods::Rim, fitted.Id(), 0, level));
                for (const auto& wheel : parts.lodGroupAndWheelModels_List) {
                    EXPECT_EQ(wheel.models.at(level)->mesh, model->mesh);
                    EXPECT_EQ(wheel.models.at(level)->materials, model->materials);
                }
            }
            break;
        case Mods::Side_Decal: {
            // A livery belongs to one car, so the path needs the car's id as well. That is
            // attachedCarId and not the index in the table: the car at index 6 has id 13. Livery 5
            // of car 3 is found under 03/05.
            const auto livery =
                Resources::Load<Material>(ModResourcePath(Mods::Side_Decal, fitted.Id(), parts.attachedCarId));
            for (const char* slot : {"_DecalRight", "_DecalLeft", "_DecalFront"}) {
                EXPECT_EQ(parts.BodyMaterial(parts.bodyColorIndex).Get<TextureSlot>(slot).texture,
                          livery->Get<TextureSlot>(slot).texture);
            }
            break;
        }
        case Mods::Spoiler: {
            const SceneObject& mount = parts.spoilerTransform->object;
            // Asserted because child 0 is read next. In a helper a failed ASSERT leaves only the
            // helper, so the caller still goes on to its next modification. Exactly one child also
            // shows that the spoiler fitted before is gone.
            ASSERT_EQ(mount.Children().size(), 1u);
            // No wider than the body where it stands.
            for (const MeshRenderer* wing : mount.Children()[0]->FindAllInChildren<MeshRenderer>()) {
                // These bounds are in the wing's own space. Each end is taken out to the world and
                // back into the car's space, so that the place, turn and scale of the mount count
                // too.
                const Bounds local = wing->mesh->GetBounds();
                for (const float x : {local.min.x, local.max.x}) {
                    const Vec3 tip = parts.object.transform.PointToLocal(wing->transform.PointToWorld({x, 0, 0}));
                    // Both ends are held against max.x, which takes the body to reach equally far
                    // to either side. With a max.x of 0.9, a tip at -0.85 passes, while one at
                    // -0.9 fails because the comparison is strict.
                    EXPECT_LT(std::abs(tip.x), body.max.x);
                }
            }
            break;
        }
        case Mods::Camber: {
            // The first angle is for the front axle, the second for the rear. The two wheels of an
            // axle get opposite signs, so that they lean as mirror images: angles of -6 and -6 are
            // expected as 6, -6, 6, -6.
            const auto angles = dynamic_cast<const I_Mod_Angle&>(fitted).Angles();
            EXPECT_THAT(Cambers(parts),
                        ElementsAre(FloatEq(-angles[0]), FloatEq(angles[0]), FloatEq(-angles[1]), FloatEq(angles[1])));
            break;
        }
        // A suspension has no case and ends here. What counts for it is that the travel of the
        // wheels stays as it was, which the test of every car compares after its fittings.
        default: break;
    }
}

// All of a car's modifications go onto the same instance one after another with nothing undone
// between them, so each fitting must also replace what an earlier one of its kind left.
TEST_F(ModificationTest, EveryModificationFitsEveryCar) {
    const auto& cars = Database::Instance->allCars;
    ASSERT_EQ(cars.size(), 10u);
    for (std::size_t index = 0; index < cars.size(); ++index) {
        SCOPED_TRACE(cars[index].GetCarName());
        ModPartsOnCar& parts = LoadCar(int(index));
        // Stops before ExpectFitted can look up a material with a negative index.
        ASSERT_GE(parts.bodyColorIndex, 0);
        ASSERT_GE(parts.glassColorIndex, 0);
        ASSERT_EQ(parts.lodGroupAndWheelModels_List.size(), 4u);
        const Bounds body = parts.bodyRenderer->mesh->GetBounds();
        // Recorded before the first fitting, so that the comparison at the end covers all the
        // fittings together.
        std::vector<float> travel;
        for (const Wheel& wheel : parts.object.Get<VehicleController>().wheels)
            travel.push_back(wheel.wheelCollider->suspensionDistance);
        for (const auto& [kind, list] : cars[index].specificModificationLists) {
            for (const auto& modification : list->list) {
                modification->ApplyMod(parts);
                ExpectFitted(parts, *modification, body);
            }
        }
        // Fitting a suspension leaves the ride to the tune.
        for (std::size_t w = 0; w < travel.size(); ++w) {
            // Compared exactly, because the travel is expected to be untouched and not merely set
            // to a similar value.
            EXPECT_EQ(parts.object.Get<VehicleController>().wheels[w].wheelCollider->suspensionDistance, travel[w]);
        }
        // Removes this car before the next is loaded, so that the loop does not pile up cars with
        // the "Player" tag.
        parts.object.DestroyNow();
    }
}

// Paint and livery share the body's one material: the colour and the main texture belong to the
// paint, the decal slots to the livery. The test alternates between the two kinds and checks each
// time that the other's half has stayed.
TEST_F(ModificationTest, APaintKeepsTheLiveryAndALiveryKeepsThePaint) {
    ModPartsOnCar& parts = LoadCar(0);
    // Livery 1 is the entry for no livery: fitting it empties the decal slot, as the end of the
    // test expects.
    const Modification &works = WithId(0, Mods::Side_Decal, 5060312), &none = WithId(0, Mods::Side_Decal, 1);
    const Modification &blue = WithId(0, Mods::Color, 19), &pearl = WithId(0, Mods::Color, 31);
    const auto finish = [&] { return Paint(parts).Get<TextureSlot>(Material::kMainTexture).texture; };
    blue.ApplyMod(parts);
    const auto flakes = finish();
    // Without this, the later comparison could pass with two null textures. The stripes are
    // guarded in the same way below.
    ASSERT_NE(flakes, nullptr);
    works.ApplyMod(parts);
    EXPECT_EQ(Paint(parts).Get<Color>(Material::kColor), dynamic_cast<const I_Mod_Color&>(blue).GetColor());
    EXPECT_EQ(finish(), flakes);
    const auto stripes = Paint(parts).Get<TextureSlot>("_DecalRight").texture;
    ASSERT_NE(stripes, nullptr);

    pearl.ApplyMod(parts);
    EXPECT_EQ(Paint(parts).Get<TextureSlot>("_DecalRight").texture, stripes);
    EXPECT_NE(finish(), flakes) << "a pearl has its own finish";

    none.ApplyMod(parts);
    EXPECT_EQ(Paint(parts).Get<TextureSlot>("_DecalRight").texture, nullptr);
    EXPECT_EQ(Paint(parts).Get<Color>(Material::kColor), dynamic_cast<const I_Mod_Color&>(pearl).GetColor());
}

TEST_F(ModificationTest, APaintBringsItsShaderTextureScaleAndColourAndNothingElse) {
    ModPartsOnCar& parts = LoadCar(0);
    // Held by reference across the fitting and read again afterwards, so the test counts on
    // ApplyMod changing this material in place and not putting another in its slot.
    Material& body = Paint(parts);
    // These values tell a selective copy from a copy of the whole material: the shader has to give
    // way to the paint's, while the smoothness, the metallic value and the offset have to stay.
    body.shader = Shader::Glossy;
    body.Set("_Smoothness", 0.4f);
    body.Set("_Metallic", 0.9f);
    body.Slot(Material::kMainTexture).offset = {0.3f, 0.1f};
    const Modification& pearl = WithId(0, Mods::Color, 31);
    const auto paint = Resources::Load<Material>(ModResourcePath(Mods::Color, pearl.Id()));
    // The 0.1 differs from the body's 0.4, so a smoothness carried over would be seen. This
    // reaches the fitting only as long as Resources::Load hands ApplyMod this same object.
    paint->Set("_Smoothness", 0.1f);  // what the paint has beyond those four stays its own
    std::set<std::string> before = PropertyNames(body);
    // The paint may add these two names if the body lacked them; any other new name makes the sets
    // differ at the end.
    before.insert({Material::kColor, Material::kMainTexture});

    pearl.ApplyMod(parts);
    EXPECT_EQ(body.shader, paint->shader);
    const TextureSlot made = paint->Get<TextureSlot>(Material::kMainTexture);
    const TextureSlot fitted = body.Get<TextureSlot>(Material::kMainTexture);
    EXPECT_EQ(fitted.texture, made.texture);
    EXPECT_EQ(fitted.scale, made.scale);
    // The texture slot is not taken over whole: texture and scale come from the paint, but the
    // offset remains the body's own.
    EXPECT_EQ(fitted.offset, Vec2(0.3f, 0.1f));
    EXPECT_EQ(body.Get<Color>(Material::kColor), paint->Get<Color>(Material::kColor));
    EXPECT_EQ(body.Get<float>("_Smoothness"), 0.4f);
    EXPECT_EQ(body.Get<float>("_Metallic"), 0.9f);
    EXPECT_EQ(PropertyNames(body), before);
}

TEST_F(ModificationTest, EachFinishIsATextureOfItsOwn) {
    // Solid, metallic, pearl and satin.
    std::set<std::shared_ptr<Texture>> textures;
    for (const int id : {2, 19, 31, 15}) {
        const auto paint = Resources::Load<Material>(ModResourcePath(Mods::Color, id));
        textures.insert(paint->Get<TextureSlot>(Material::kMainTexture).texture);
    }
    EXPECT_EQ(textures.size(), 4u);
    // Needed besides the count: a single paint without a texture would put null into the set as an
    // entry of its own, and the count would still be 4.
    EXPECT_FALSE(textures.contains(nullptr));
}

TEST_F(ModificationTest, TheSavedChoicesAreFittedWhenThePlayersCarLoads) {
    // SaveAsSelected takes no car as an argument, so the current car is settled before any choice
    // is saved.
    Game().currentCarIndex = 6;  // the tutorial's car
    const std::pair<Mods, int> chosen[] = {{Mods::Color, 31},           {Mods::Rim, 22},    {Mods::Spoiler, 20},
                                           {Mods::Side_Decal, 5060312}, {Mods::Camber, 10}, {Mods::Caliper_Color, 5}};
    for (const auto& [mod, id] : chosen) WithId(6, mod, id).SaveAsSelected();
    // A choice that the list no longer has shows the first of the list.
    GameProgress::Instance->allData.cars[6].mods[Mods::Glass_Color].selectedModId = 987654;

    ModPartsOnCar& parts = LoadCar(6);
    EXPECT_EQ(parts.attachedCarId, 13);
    const Bounds body = parts.bodyRenderer->mesh->GetBounds();
    // No ApplyMod is called in this test: the car has read the saved ids and fitted them by itself
    // while it loaded.
    for (const auto& [mod, id] : chosen) ExpectFitted(parts, WithId(6, mod, id), body);
    ExpectFitted(parts, *Database::Instance->allCars[6].GetModificationListForSelectedMod(Mods::Glass_Color)[0], body);
    EXPECT_EQ(SpoilerCount(parts), 1u);

    parts.SetSavedModsOnCar();
    EXPECT_EQ(SpoilerCount(parts), 1u) << "fitting again replaces the spoiler";

    // The rival's copy is fitted kind by kind, with the ids that it was sent.
    // A copy has no wheel physics: the camber goes to what turns its wheels from its velocity.
    ModPartsOnCar& rival = LoadCar(6, "Rival");
    // The same car index has a spoiler saved at this point, but that is the player's choice, so
    // the rival's copy must not pick it up.
    EXPECT_EQ(SpoilerCount(rival), 0u);
    const auto& rotation = rival.object.Get<MultiplayerWheelRotation>();
    EXPECT_FALSE(rotation.IsInitialized());
    rival.SetSavedModOnCar(6, Mods::Camber, 10);
    // Fitting the camber is what initialises the rotation; loading alone does not. Asserted
    // because the wheels' data is read next.
    ASSERT_TRUE(rotation.IsInitialized());
    std::vector<float> cambers;
    for (int i = 0; i < 4; ++i) cambers.push_back(rotation.Wheel(i).camberAngleZ);
    EXPECT_THAT(cambers, ElementsAre(6, -6, 6, -6));
    EXPECT_THAT(Cambers(rival), ElementsAre(0, 0, 0, 0)) << "the controller of a copy is not its wheels";
    EXPECT_TRUE(rotation.Wheel(0).wheelTransform);
}

TEST_F(ModificationTest, OnlyThePlayersAndTheRivalsCarsTakeACamber) {
    // Camber 10 gives 6 degrees on a rival's copy, so the zeros below come from the tag and not
    // from a modification without an angle.
    ModPartsOnCar& parts = LoadCar(0, "Untagged");
    WithId(0, Mods::Camber, 10).ApplyMod(parts);
    EXPECT_THAT(Cambers(parts), ElementsAre(0, 0, 0, 0));
}

TEST_F(ModificationTest, APartThatTheCarLacksStopsOnlyThatFittingWithAnError) {
    ModPartsOnCar& parts = LoadCar(0);
    // Simulates a car without a spoiler mount. The fitting is expected to report one error and
    // return without throwing, and the rim fitted afterwards shows that the car can still be
    // changed.
    parts.spoilerTransform = nullptr;
    parts.SetSavedModOnCar(0, Mods::Spoiler, 20);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("spoiler mount")));
    parts.SetSavedModOnCar(0, Mods::Rim, 22);
    ExpectFitted(parts, WithId(0, Mods::Rim, 22), parts.bodyRenderer->mesh->GetBounds());
}

TEST_F(ModificationTest, TheHeadlightsAreOnlyOnInARaceOnATrackThatNeedsThem) {
    EXPECT_FALSE(LoadCar(0).headLights->object.IsActiveSelf()) << "in the garage";
    for (const bool isDark : {true, false}) {
        Track_SO& track = Database::Instance->allTracks.at(0);
        track.isHeadlightRequires = isDark;
        // The flag is set before the race and the car is loaded after it, since the headlights are
        // expected to be settled while the car loads.
        Race(track);
        const ModPartsOnCar& parts = LoadCar(0);
        EXPECT_EQ(parts.headLights->object.IsActiveSelf(), isDark);
        // On a dark track the headlights' beam is the light that the road takes, aimed ahead and a little down.
        const SpotLight* beam = SpotLight::Active();
        // Ties the beam to the flag in both rounds. On the bright track there is no active beam,
        // so that round ends here with nothing left to measure.
        ASSERT_EQ(beam != nullptr, isDark);
        if (!beam) continue;
        EXPECT_EQ(&beam->object, parts.headLights->object.FindChild("Beam"));
        // Both vectors have length 1, so the product is the cosine of the angle between them:
        // above 0.95 is within about 18 degrees of the car's heading. The y below -0.05 asks for a
        // beam at least about 3 degrees downwards.
        EXPECT_GT(Dot(beam->transform.Forward(), parts.transform.Forward()), 0.95f);
        EXPECT_LT(beam->transform.Forward().y, -0.05f);
    }
}

TEST_F(ModificationTest, ASuspensionSetsTheFrontAndTheRearTravelOfTheCarLoadedLast) {
    LoadCar(0);
    // Front and rear differ, so that swapped axles would show. Wheels 0 and 1 are expected to take
    // the front value, 2 and 3 the rear one.
    const Mod_Suspension_SO raked(DataNode::Parse(R"({"id": 4, "front": 0.21, "rear": 0.13})", "row"));
    // No car is passed: the height goes to the one in Game().modPartsOnCar, which loading has set.
    raked.ApplySuspensionHeight(nullptr);
    std::vector<float> travel;
    for (const Wheel& wheel : Game().modPartsOnCar->object.Get<VehicleController>().wheels)
        travel.push_back(wheel.wheelCollider->suspensionDistance);
    EXPECT_THAT(travel, ElementsAre(0.21f, 0.21f, 0.13f, 0.13f));
}

TEST_F(ModificationTest, OfTwoPaintsOnABodyTheLaterIsTheOneFitted) {
    SceneObject& car = CreateObject("Model");
    // Kept inactive while it is put together, so that ModPartsOnCar looks for its materials only
    // when the body and the controller are in place.
    car.SetActive(false);
    const auto material = [](const char* name) { return std::make_shared<Material>(name, Shader::CarPaint); };
    // The names of the materials decide. "bodycolor" stands at 0 and 2, and the later one counts,
    // so the index is 2; a search that stopped at the first match would give 0. "windows" at 1
    // gives the glass.
    car.AddChild("Body").AddChild("body").Add<MeshRenderer>(
        std::make_shared<Mesh>(), std::vector{material("bodycolor"), material("windows"), material("bodycolor")});
    car.Add<VehicleController>();
    const auto& parts = car.Add<ModPartsOnCar>();
    car.SetActive(true);
    EXPECT_EQ(parts.bodyColorIndex, 2);
    EXPECT_EQ(parts.glassColorIndex, 1);
}

TEST_F(ModificationTest, TheTutorialsAndTheFirstCarsModificationsExist) {
    const auto& cars = Database::Instance->allCars;
    EXPECT_EQ(cars.front().Id(), 0);
    const int tutorialCar = GameProgress::GetCarIndex(13);
    ASSERT_GE(tutorialCar, 0);
    const std::pair<Mods, std::vector<int>> wanted[] = {{Mods::Spoiler, {1, 20}}, {Mods::Rim, {13, 22}},
                                                        {Mods::Color, {24, 31}},  {Mods::Side_Decal, {1, 5060312}},
                                                        {Mods::Camber, {1, 10}},  {Mods::Caliper_Color, {1, 5}}};
    for (const auto& [mod, ids] : wanted) {
        // Compares the id found with the id asked for, which catches a lookup that answers with a
        // different entry.
        for (const int id : ids) EXPECT_EQ(WithId(tutorialCar, mod, id).Id(), id) << EnumName(mod);
    }
    // For the first car the places count as well as the ids: paint 2 has to open the list and
    // paint 19 has to be the fifth entry.
    const auto& paints = cars.front().GetModificationListForSelectedMod(Mods::Color);
    EXPECT_EQ(paints.at(0)->Id(), 2);
    EXPECT_EQ(paints.at(4)->Id(), 19);
    EXPECT_GT(paints.at(4)->Price(), 3);
}

TEST_F(ModificationTest, EachKindHasEnoughForEveryCarAndOnlyTheFirstIsFreeAndOwned) {
    const std::pair<Mods, std::size_t> least[] = {
        {Mods::Color, 24},        {Mods::Rim, 12},   {Mods::Side_Decal, 8}, {Mods::Glass_Color, 6},
        {Mods::Caliper_Color, 6}, {Mods::Camber, 5}, {Mods::Spoiler, 6},    {Mods::Suspension, 3}};
    for (const Car_SO& car : Database::Instance->allCars) {
        for (const auto& [mod, count] : least) {
            SCOPED_TRACE(fmt::format("{} {}", car.GetCarName(), EnumName(mod)));
            const auto& list = car.GetModificationListForSelectedMod(mod);
            EXPECT_GE(list.size(), count);
            EXPECT_EQ(list[0]->idAndSatatus.status, LockStatus::Purchased);
            EXPECT_EQ(list[0]->Price(), 0);
            // The first entry is the free one, checked above. The others must cost something and
            // must not be Locked.
            for (const auto& other : list | std::views::drop(1)) {
                EXPECT_GT(other->Price(), 0);
                EXPECT_NE(other->idAndSatatus.status, LockStatus::Locked);
            }
        }
    }
}

TEST_F(ModificationTest, ThePriceIsTheStoredOneTimesTheMultiplierTruncated) {
    // The price is worked out at each call, so one reference shows each new multiplier. 5 times
    // 0.5 is 2.5 and gives 2, and 5 times 1.5 is 7.5 and gives 7, where rounding up would give 3
    // and 8.
    const Modification& paint = WithId(0, Mods::Color, 19);  // 5 cards
    for (const auto& [multiplier, price] : {std::pair(1.0f, 5), {0.5f, 2}, {1.5f, 7}}) {
        GameConstants::Instance->modCardPriceMultiplier = multiplier;
        EXPECT_EQ(paint.Price(), price) << multiplier;
    }
}

// Needs no running game, as only text is built. For a decal the car's number comes before the
// decal's own, the reverse of the argument order.
TEST(ModResourcePath, NamesEachKindsResourceWithTwoDigitIds) {
    const std::pair<std::string, std::string> cases[] = {
        {ModResourcePath(Mods::Color, 0), "Mods/Paint_Color/PaintColor_00"},
        {ModResourcePath(Mods::Rim, 7, 0, 1), "Mods/Rims/Rim_07_LOD_1"},
        {ModResourcePath(Mods::Side_Decal, 5, 3), "Mods/Decals/03/05"},
        {ModResourcePath(Mods::Glass_Color, 12), "Mods/Glass_Color/Glass_Color_12"},
        {ModResourcePath(Mods::Caliper_Color, 5), "Mods/Caliper_Color/CaliperColor_05"},
        {ModResourcePath(Mods::Spoiler, 20), "Mods/Spoiler/20"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(ModificationTest, AnOnlineRivalsCopyTurnsItsWheelsFromItsVelocity) {
    Game().isMultiplayer = true;
    Race(Database::Instance->allTracks.at(0));
    ModPartsOnCar& rival = LoadCar(6, "Rival");
    auto& rotation = rival.object.Get<MultiplayerWheelRotation>();
    ASSERT_TRUE(rotation.IsEnabled()) << "on a copy in an online race";
    rival.SetSavedModOnCar(6, Mods::Camber, 10);

    // Sliding sideways faster than the steering's limit, forwards, and then backwards.
    // As on a real copy, only the parts that show it are left running.
    for (Component* component : rival.object.FindAll<Component>()) {
        // With the rest switched off, no other component can turn the wheels or steer them during
        // the frame that is measured.
        if (component != &rotation && component != &rival) component->SetEnabled(false);
    }
    RigidBody& body = rival.object.Get<RigidBody>();
    // Keeps forces and collisions from changing the velocity that the test sets.
    body.isKinematic = true;
    const Transform& frontCaliper = *rotation.Wheel(0).caliperTransform;
    for (const float forward : {8.0f, -8.0f}) {
        // The velocity is in world space, so the slide of 3 to the side and the 8 along the car
        // are turned by the car's rotation first.
        body.velocity = rival.object.transform.Rotation() * Vec3(3, 0, forward);
        const Quat before = rotation.Wheel(2).wheelTransform->LocalRotation();
        RunFrames(1);
        // Taken relative to the car, so that its heading on the track drops out and only the
        // steering remains.
        const Vec3 steer = EulerAngles(Inverse(rival.object.transform.Rotation()) * frontCaliper.Rotation());
        // DeltaAngle brings the angle into the range around zero, so 320 degrees reads as -40. The
        // steering stops at 40, and its sign changes when the copy slides the same way while
        // rolling backwards.
        EXPECT_NEAR(DeltaAngle(0, steer.y), forward > 0 ? 40 : -40, 0.5f);
        EXPECT_NE(rotation.Wheel(2).wheelTransform->LocalRotation(), before) << "the rear wheels spin";
    }
    Game().isMultiplayer = false;
}

TEST_F(ModificationTest, AnOnlineRivalsRearWheelsSpinFasterWhileTheCopySpeedsUpSlowly) {
    Game().isMultiplayer = true;
    Race(Database::Instance->allTracks.at(0));
    ModPartsOnCar& rival = LoadCar(6, "Rival");
    auto& rotation = rival.object.Get<MultiplayerWheelRotation>();
    rival.SetSavedModOnCar(6, Mods::Camber, 10);
    for (Component* component : rival.object.FindAll<Component>()) {
        if (component != &rotation && component != &rival) component->SetEnabled(false);
    }
    RigidBody& body = rival.object.Get<RigidBody>();
    body.isKinematic = true;
    // Degrees that the rear and the front wheel turn in the next frame.
    const auto turnsInAFrame = [&rotation, this] {
        Transform& rear = *rotation.Wheel(2).wheelTransform;
        Transform& front = *rotation.Wheel(0).wheelTransform;
        const Quat rearBefore = rear.LocalRotation(), frontBefore = front.LocalRotation();
        RunFrames(1);
        return std::pair{Angle(rearBefore, rear.LocalRotation()), Angle(frontBefore, front.LocalRotation())};
    };
    body.velocity = rival.object.transform.Rotation() * Vec3(0, 0, 2);  // a squared speed of 4
    // The order of the two calls matters. The velocity is new in this frame, so the copy counts as
    // speeding up and the rear wheel turns 6 times 4, or 24 degrees. In the next frame it is
    // unchanged and the rear turns 4. The front turns 8 both times.
    const auto [speedingRear, speedingFront] = turnsInAFrame();
    EXPECT_NEAR(speedingRear, 6 * 4, 0.1f) << "speeding up below a squared speed of 10";
    EXPECT_NEAR(speedingFront, 2 * 4, 0.1f);
    const auto [evenRear, evenFront] = turnsInAFrame();
    EXPECT_NEAR(evenRear, 4, 0.1f) << "at an even speed";
    EXPECT_NEAR(evenFront, 2 * 4, 0.1f);
    Game().isMultiplayer = false;
}

// Covers the two cases in which one condition is missing: a rival's car outside a race, and an
// online race with the player's own car.
TEST_F(ModificationTest, TheRivalsWheelRotationRestsOnEveryOtherCar) {
    EXPECT_FALSE(LoadCar(0, "Rival").object.Get<MultiplayerWheelRotation>().IsEnabled()) << "in the menu";
    Game().isMultiplayer = true;
    Race(Database::Instance->allTracks.at(0));
    EXPECT_FALSE(LoadCar(0).object.Get<MultiplayerWheelRotation>().IsEnabled()) << "the player's own car";
    Game().isMultiplayer = false;
}

}  // namespace
}  // namespace polvera
