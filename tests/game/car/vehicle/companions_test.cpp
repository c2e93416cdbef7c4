/*
 * Checks the helpers around a car: the maths and colour tools, the manager that selects one of
 * several cars, the pause, the random driver and the impulse. The tools are plain functions tested
 * with fixed numbers. The rest runs on the engine with test cars, where most changes are set on a
 * component and then need a frame to take effect.
 */
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/vehicle/common_tools.h"
#include "game/car/vehicle/rigidbody_tools.h"
#include "game/car/vehicle/vehicle_manager.h"
#include "game/car/vehicle/vehicle_random_input.h"
#include "test_car.h"

namespace polvera {
namespace {

TEST(CommonToolsTest, ParsesColoursByNameAndHexDigits) {
    struct Case {
        const char* text;
        Color color;
    };
    // Short forms give each digit a value out of 15, long ones each pair out of 255: #336699 has
    // 51/255 = 0.2 for red, and the 8 in #0F08 is an alpha of 8/15. An unknown name or a wrong
    // number of digits gives black. Letters that are not hex count as 0, so #zzz is black with
    // full alpha.
    for (const Case& c :
         {Case{"#f00", {1, 0, 0, 1}}, Case{"#00ff0080", {0, 1, 0, 128.0f / 255}}, Case{"#0F08", {0, 1, 0, 8.0f / 15}},
          Case{"#336699", {0.2f, 0.4f, 0.6f, 1}}, Case{"grey", {0.5f, 0.5f, 0.5f, 1}}, Case{"mauve", kBlack},
          Case{"#12", kBlack}, Case{"#zzz", {0, 0, 0, 1}}, Case{"clear", kClear}}) {
        SCOPED_TRACE(c.text);
        const Color parsed = CommonTools::ParseColor(c.text);
        EXPECT_NEAR(parsed.r, c.color.r, 1e-6f);
        EXPECT_NEAR(parsed.g, c.color.g, 1e-6f);
        EXPECT_NEAR(parsed.b, c.color.b, 1e-6f);
        EXPECT_NEAR(parsed.a, c.color.a, 1e-6f);
    }
}

TEST(CommonToolsTest, WrapsAnglesAndCompressesMagnitudes) {
    EXPECT_FLOAT_EQ(CommonTools::ClampAngle(270), -90);
    // ClampAngle brings down angles above 180 but leaves -200 as it is; ClampAngle360 wraps both
    // ways, so -90 becomes 270.
    EXPECT_FLOAT_EQ(CommonTools::ClampAngle(-200), -200);
    EXPECT_FLOAT_EQ(CommonTools::ClampAngle(540), 180);
    EXPECT_FLOAT_EQ(CommonTools::ClampAngle360(-90), 270);
    EXPECT_FLOAT_EQ(CommonTools::ClampAngle360(725), 5);
    EXPECT_EQ(CommonTools::Lin2Log(0.0f), 0);
    // The magnitude becomes log(1 + size) and the sign or direction is kept: (0, 3, 4) has length
    // 5 and ends up with length log 6. Zero must stay zero, without a division by its length.
    EXPECT_NEAR(CommonTools::Lin2Log(-(std::numbers::e_v<float> - 1)), -1, 1e-6f);
    EXPECT_NEAR(Length(CommonTools::Lin2Log(Vec3(0, 3, 4))), std::log(6.0f), 1e-6f);
    EXPECT_EQ(CommonTools::Lin2Log(Vec3(0)), Vec3(0));
}

TEST(CommonToolsTest, InterpolatesThroughItsEnds) {
    EXPECT_FLOAT_EQ(CommonTools::LinearLerp(1, 10, 3, 20, 2), 15);
    // Past the end the line simply goes on: 5 per unit from (1, 10) gives 25 at 4.
    EXPECT_FLOAT_EQ(CommonTools::LinearLerp(Vec2(1, 10), Vec2(3, 20), 4), 25) << "not clamped";
    EXPECT_FLOAT_EQ(CommonTools::CubicLerp(0, 2, 1, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(CommonTools::CubicLerp(0, 2, 1, 4, 1), 4);
    EXPECT_FLOAT_EQ(CommonTools::HermiteLerp(0, 0, 1, 1, 1, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CommonTools::TangentLerp(0, 0, 2, 1, 1, 0, 1), 0.5f + 3 * 0.125f);
    EXPECT_EQ(CommonTools::HexToDecimal('b'), 11);
    EXPECT_EQ(CommonTools::HexToDecimal('G'), 0);
}

class CompanionsTest : public EngineTest {};

TEST_F(CompanionsTest, TheManagerSelectsOneCarAndParksTheOthers) {
    auto& manager = CreateObject("Manager").Add<VehicleManager>();
    std::vector<VehicleController*> cars;
    for (int i = 0; i < 3; ++i) {
        // Five metres apart, so the cars do not touch.
        cars.push_back(&TestCar::Place({float(i) * 5, 0.2f, 0}));
        manager.vehicles.emplace_back(cars.back());
    }
    // Set before the first frame, in which the manager makes its first selection.
    manager.defaultVehicle = 1;
    RunFrames(1);
    EXPECT_EQ(manager.CurrentVehicleIndex(), 1);
    for (VehicleController* car : cars) EXPECT_EQ(car->brakeInput, 1);
    // Even the selected car starts braked. Releasing it by hand makes it possible to see below
    // whether a later selection parks it again.
    cars[1]->brakeInput = 0;
    // With three cars, 3 is the first index out of range, and the current car is not parked
    // either.
    manager.SelectVehicle(3);
    EXPECT_EQ(manager.CurrentVehicleIndex(), 1) << "past the end changes nothing";
    EXPECT_EQ(cars[1]->brakeInput, 0);
    manager.SelectNextVehicle();
    manager.SelectNextVehicle();
    EXPECT_EQ(manager.CurrentVehicleIndex(), 0) << "wraps round";
    EXPECT_EQ(cars[1]->brakeInput, 1);
    manager.SelectPreviousVehicle();
    EXPECT_EQ(manager.CurrentVehicleIndex(), 2);
    // With no cars left the index becomes -1, and stepping on must not wrap round a count of zero.
    manager.vehicles.clear();
    manager.SelectNextVehicle();
    EXPECT_EQ(manager.CurrentVehicleIndex(), -1);
}

TEST_F(CompanionsTest, TheManagersOwnInputDrivesTheSelectedCarInPlaceOfTheCarsOwn) {
    SceneObject& holder = CreateObject("Manager");
    auto& common = holder.Add<VehicleStandardInput>();
    auto& manager = holder.Add<VehicleManager>();
    std::vector<VehicleStandardInput*> owns;
    for (int i = 0; i < 2; ++i) {
        VehicleController& car = TestCar::Place({float(i) * 5, 0.2f, 0});
        owns.push_back(&car.object.Add<VehicleStandardInput>());
        manager.vehicles.emplace_back(&car);
    }
    RunFrames(1);
    EXPECT_EQ(common.target.Get(), manager.vehicles[0].Get());
    EXPECT_TRUE(common.IsEnabled());
    for (const VehicleStandardInput* own : owns) EXPECT_FALSE(own->IsEnabled());
    manager.SelectNextVehicle();
    EXPECT_EQ(common.target.Get(), manager.vehicles[1].Get());

    // Takes effect at the next selection, which wraps from 1 to 0: the shared input goes off and
    // the chosen car's own comes on.
    manager.overrideVehicleComponents = false;
    manager.SelectNextVehicle();
    EXPECT_FALSE(common.IsEnabled());
    EXPECT_TRUE(owns[0]->IsEnabled());
    EXPECT_FALSE(owns[1]->IsEnabled());
}

TEST_F(CompanionsTest, APausedCarGetsItsMotionBack) {
    VehicleController& car = TestCar::Place();
    RunFor(1.5);
    RigidBody& body = *car.cachedRigidbody();
    auto& pause = car.object.Add<RigidbodyPause>();
    body.velocity = {0, 0, 12};
    RunFrames(1);
    // Read after a frame of driving, so it is the speed the car really had when the pause began.
    const Vec3 moving = body.velocity;
    pause.pause = true;
    RunFrames(1);
    // Taken after the frame in which the pause takes hold; from then on the position must not
    // change at all.
    const Vec3 held = body.Position();
    RunFor(1);
    EXPECT_EQ(body.Position(), held);
    EXPECT_FALSE(car.IsEnabled());
    pause.pause = false;
    RunFrames(1);
    EXPECT_TRUE(car.IsEnabled());
    // A frame of driving has passed since the release, so the speed is only close to the old one.
    EXPECT_NEAR(body.velocity.z, moving.z, 0.5f);
}

TEST_F(CompanionsTest, TheRandomDriverKeepsItsInputsInRange) {
    VehicleController& car = TestCar::Place();
    car.object.Add<VehicleRandomInput>();
    float steerSpread = 0, throttleSpread = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        RunFrames(1);
        ASSERT_LE(std::abs(car.steerInput), 1);
        ASSERT_LE(std::abs(car.throttleInput), 1);
        ASSERT_GE(car.brakeInput, 0);
        ASSERT_EQ(car.handbrakeInput, 0);
        // Range checks alone would pass for a driver that does nothing, so the largest inputs are
        // kept to prove that it steers and accelerates.
        steerSpread = std::max(steerSpread, std::abs(car.steerInput));
        throttleSpread = std::max(throttleSpread, std::abs(car.throttleInput));
    }
    EXPECT_GT(steerSpread, 0.2f);
    EXPECT_GT(throttleSpread, 0.2f);
    EXPECT_GT(Length(car.cachedRigidbody()->Position()), 1) << "it went somewhere";
}

TEST_F(CompanionsTest, AnImpulseChangesVelocityAtOnce) {
    RigidBody& body = CreateObject("Box").Add<RigidBody>(RigidBodyDef{.usesGravity = false});
    auto& impulse = body.object.Add<RigidbodyImpulse>();
    impulse.direction = {0, 2, 0};
    // No frame runs before the check, so the change must come from the call itself. With the
    // default settings and mass, a direction of 2 gives 6 m/s.
    impulse.Kick();
    EXPECT_THAT(body.velocity, IsNear(Vec3(0, 6, 0), 1e-6f));
}

}  // namespace
}  // namespace polvera
