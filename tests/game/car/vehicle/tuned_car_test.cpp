#include <fmt/format.h>

#include <array>
#include <iostream>

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "game/foundation/data/database.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/tune.h"
#include "handling_rig.h"
#include "scenes/cars/car_template.h"

namespace polvera {
namespace {

/// The ten cars of the garage, in its order.
constexpr std::array<std::string_view, 10> kRoster{"Kestrel", "Brickyard", "Vesper",   "Sparrow",  "Bulwark",
                                                   "Drover",  "Ronin",     "Meridian", "Stiletto", "Halcyon"};

using Case = std::tuple<int, TuneType, int>;  // the car's place in the garage, the tune, frames a second

/// Every car as the game builds it, on each of its tunes as the tables make them, at each frame rate the game runs at.
class TunedCarTest : public HandlingRig, public testing::WithParamInterface<Case> {
protected:
    TunedCarTest() : HandlingRig(std::get<2>(GetParam())) {}

    /// The car's row of the tables, read once: the tunes layer the base, the class and the car's own changes.
    static const Car_SO& Car() {
        static const std::vector<Car_SO> cars = Tables::LoadCars();
        const auto index = std::size_t(std::get<0>(GetParam()));
        EXPECT_EQ(cars.size(), kRoster.size());
        EXPECT_EQ(cars.at(index).carProperties.car, kRoster.at(index));
        return cars.at(index);
    }

    /// On a ground of 1 km each way, tilted by `tilt`, facing `heading` degrees round from up the slope.
    void Place(Quat tilt = {}, float heading = 0) {
        const Car_SO& row = Car();
        const Tune_BASE_SO& tune = row.tuneLists.at(std::get<1>(GetParam()));
        Restart();
        SceneObject& ground = CreateObject("Ground");
        ground.transform.SetRotation(tilt);
        ground.Add<BoxCollider>(BoxColliderDef{.size = {1000, 1, 1000}, .center = {0, -0.5f, 0}});
        const Quat pose = tilt * Euler(0, heading, 0);
        SceneObject& car = Instantiate(*MakeCarTemplate(row.carProperties.car), pose * Vec3(0, 0.3f, 0), pose);
        auto& controller = car.Get<VehicleController>();
        tune.ApplyTune(controller);
        tune.ApplySuspensionHeight(car.Find<ModPartsOnCar>());
        Use(controller);
    }

    /// A line for the tables of measurements.
    static void Report(std::string_view what, float value) {
        std::cout << fmt::format("{} {} at {} fps: {} {:.2f}\n", kRoster.at(std::size_t(std::get<0>(GetParam()))),
                                 EnumName(std::get<1>(GetParam())), std::get<2>(GetParam()), what, value);
    }
};

TEST_P(TunedCarTest, GasOrHandbrakeWithFullSteerStartADriftWithinASecond) {
    struct Case {
        const char* name;
        float throttle, handbrake;
    };
    for (const Case& start : {Case{"gas", 1, 0}, Case{"handbrake", 0, 1}}) {
        SCOPED_TRACE(start.name);
        Place();
        Launch(20);
        const float seconds = TimeToSlide(1, start.throttle, 1, start.handbrake, kDriftAngle);
        Report(fmt::format("{} drift starts in s", start.name), seconds);
        EXPECT_GT(seconds, 0);
        EXPECT_LE(seconds, 1);
    }
}

TEST_P(TunedCarTest, HeldGasAndSteerNeverSpinOrRollItAndLettingGoStraightensIt) {
    for (const float steer : {1.0f, -1.0f, 0.6f}) {
        SCOPED_TRACE(steer);
        Place();
        Launch(20);
        const float peak = Drive(6, 1, steer);
        const float straightened = TimeToStraighten(1.5f);
        if (steer == 1) {
            Report("peak slide in 6 s of gas and steer, degrees", peak);
            Report("straight again in s", straightened);
            Report("least up", lowestUp);
        }
        EXPECT_LT(peak, 90) << "it spun";
        EXPECT_GT(lowestUp, 0.8f) << "it rolled";
        EXPECT_GT(straightened, 0) << "still sliding after 1.5 s";
    }
}

TEST_P(TunedCarTest, FlickingTheSteeringAtSpeedNeverRollsIt) {
    for (const float throttle : {0.0f, 1.0f}) {
        SCOPED_TRACE(throttle);
        Place();
        Launch(28);
        for (int flick = 0; flick < 8; ++flick) Drive(0.5f, throttle, flick % 2 == 0 ? 1.0f : -1.0f);
        if (throttle == 1) Report("least up while flicking", lowestUp);
        EXPECT_GT(lowestUp, 0.8f);
    }
}

TEST_P(TunedCarTest, StandsOnASteepSlopeWithTheHandbrake) {
    const float slope = Degrees(std::atan(0.15f));
    for (const float heading : {0.0f, 180.0f}) {
        SCOPED_TRACE(heading);
        Place(Euler(-slope, 0, 0), heading);
        vehicle->handbrakeInput = 1;
        RunFor(3, frameTime);
        const Vec3 parked = body->Position();
        RunFor(10, frameTime);
        const float crept = Distance(body->Position(), parked);
        Report(fmt::format("crept on the slope facing {}, m", heading), crept);
        EXPECT_LT(crept, 0.05f);
    }
}

TEST_P(TunedCarTest, AWallTurnsTheCarAsideWithoutLaunchingOrStoppingIt) {
    struct Case {
        float angle;  ///< degrees between the car's heading and the wall
        float throttle;
    };
    // A glancing scrape with the gas held, and a hard hit with the gas off.
    for (const Case& hit : {Case{15, 1}, Case{50, 0}}) {
        SCOPED_TRACE(hit.angle);
        Place({}, hit.angle);
        SceneObject& wall = CreateObject("Wall");
        wall.transform.SetPosition({6.5f, 0, 0});
        wall.Add<BoxCollider>(BoxColliderDef{.size = {1, 3, 400}, .center = {0, 1.5f, 0}});
        Launch(20);
        const float startHeight = body->Position().y;
        float highest = startHeight, slowest = 20;
        for (int frame = 0; frame < int(2.5f / frameTime); ++frame) {
            Drive(frameTime, hit.throttle, 0);
            highest = std::max(highest, body->Position().y);
            slowest = std::min(slowest, Length(body->velocity));
        }
        const float lift = highest - startHeight;
        Report(fmt::format("rise at a {} degree hit, m", hit.angle), lift);
        Report(fmt::format("slowest at a {} degree hit, m/s", hit.angle), slowest);
        EXPECT_LT(lift, 0.25f) << "it was launched";
        EXPECT_GT(lowestUp, 0.9f) << "it tipped";
        if (hit.throttle > 0) {
            EXPECT_LT(body->velocity.x, 2) << "it never met the wall";
            EXPECT_GT(slowest, 12) << "the scrape stopped it";
        }
    }
}

/// What three of the garage's sliders for a tune stand for, measured on the car: m/s after 20 s of full throttle,
/// seconds from rest to 25 m/s, and the mean slide in degrees of 6 s of gas and full steer from 20 m/s. (The handling
/// slider follows the laps of the circuit, which the drift lap test drives.)
struct Measured {
    float topSpeed = 0, toSpeed = 0, slide = 0;
};

class SpecTest : public HandlingRig {
protected:
    SpecTest() : HandlingRig(45) {}

    void Place(const Car_SO& row, const Tune_BASE_SO& tune) {
        Restart();
        CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {4000, 1, 4000}, .center = {0, -0.5f, 0}});
        SceneObject& car = Instantiate(*MakeCarTemplate(row.carProperties.car), {0, 0.3f, -1500}, {});
        auto& controller = car.Get<VehicleController>();
        tune.ApplyTune(controller);
        tune.ApplySuspensionHeight(car.Find<ModPartsOnCar>());
        Use(controller);
    }

    Measured Measure(const Car_SO& row, const Tune_BASE_SO& tune) {
        Measured measured;
        Place(row, tune);
        RunFor(1.5, frameTime);
        for (int frame = 1; frame <= int(20 / frameTime); ++frame) {
            Drive(frameTime, 1, 0);
            if (measured.toSpeed == 0 && vehicle->speed() >= 25) measured.toSpeed = float(frame) * frameTime;
        }
        measured.topSpeed = vehicle->speed();

        Place(row, tune);
        Launch(20);
        float slides = 0;
        const int frames = int(6 / frameTime);
        for (int frame = 0; frame < frames; ++frame) slides += Drive(frameTime, 1, 1);
        measured.slide = slides / float(frames);
        return measured;
    }
};

TEST_F(SpecTest, TheSpecSlidersRankTheTunesAsTheyDrive) {
    struct Row {
        std::string name;
        CarSpecs specs;
        Measured measured;
    };
    std::vector<Row> rows;
    for (const Car_SO& car : Tables::LoadCars()) {
        for (const auto& [type, tune] : car.tuneLists) {
            const Row& row = rows.emplace_back(fmt::format("{} {}", car.carProperties.car, EnumName(type)),
                                               tune.carSpecs, Measure(car, tune));
            std::cout << fmt::format("{:20} top {:5.1f} m/s  to 25 m/s {:4.1f} s  slide {:4.1f}\n", row.name,
                                     row.measured.topSpeed, row.measured.toSpeed, row.measured.slide);
        }
    }
    // A slider that stands clearly higher promises more.
    constexpr float kClearly = 0.1f;
    for (const Row& a : rows) {
        for (const Row& b : rows) {
            SCOPED_TRACE(a.name + " over " + b.name);
            if (a.specs.at(Specs::Top_Speed) > b.specs.at(Specs::Top_Speed) + kClearly) {
                EXPECT_GT(a.measured.topSpeed, b.measured.topSpeed);
            }
            if (a.specs.at(Specs::Acceleration) > b.specs.at(Specs::Acceleration) + kClearly) {
                EXPECT_LT(a.measured.toSpeed, b.measured.toSpeed);
            }
            if (a.specs.at(Specs::Drift) > b.specs.at(Specs::Drift) + kClearly) {
                EXPECT_GT(a.measured.slide, b.measured.slide);
            }
        }
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto [car, tune, framesPerSecond] = info.param;
    return fmt::format("{}_{}_{}fps", kRoster.at(std::size_t(car)), EnumName(tune), framesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(CarsTunesAndFrameRates, TunedCarTest,
                         testing::Combine(testing::Range(0, int(kRoster.size())),
                                          testing::Values(TuneType::Stock, TuneType::Control, TuneType::Race,
                                                          TuneType::Pro_Drift),
                                          testing::Values(30, 45, 60)),
                         CaseName);

}  // namespace
}  // namespace polvera
