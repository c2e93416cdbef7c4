#include "art/car/car_body.h"
#include "art/car/car_shape.h"
#include "art/mesh/finish.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

// Every design of the roster against its wheels, wherever the suspension, the steering and the camber put them, and
// its skin against holes and faces turned the wrong way.
namespace polvera::art {
namespace {

using namespace testing;

/// Full lock of the front wheels, either way.
constexpr float kFullLock = 55;
/// How near a tyre may come to the body.
constexpr float kTyreMargin = 0.005f;

std::vector<std::string> RosterNames() {
    std::vector<std::string> names;
    for (const DataNode& row : Assets::ReadData("tables/cars.json")["cars"].Items()) {
        names.push_back(row["name"].As<std::string>());
    }
    return names;
}

/// The cambers that can be fitted; 0 to -8 degrees where the table gives no angles.
std::vector<float> FittedCambers() {
    std::vector<float> angles;
    for (const DataNode& item : Assets::ReadData("tables/modifications.json")["cambers"]["items"].Items()) {
        if (item.Has("angle")) angles.push_back(item["angle"].As<float>());
    }
    if (angles.empty()) angles = {0, -2, -4, -6, -8};
    return angles;
}

/// The spring travel of each suspension that can be fitted: front, rear.
std::vector<Vec2> FittedTravels() {
    std::vector<Vec2> travels;
    for (const DataNode& item : Assets::ReadData("tables/modifications.json")["suspensions"]["items"].Items()) {
        travels.push_back({item["front"].As<float>(), item["rear"].As<float>()});
    }
    return travels;
}

/// Where a tyre can be, relative to its hub at rest.
struct TyrePose {
    float steer = 0;   ///< degrees
    float camber = 0;  ///< degrees; below 0 the top leans in
    float rise = 0;    ///< metres
    std::string Describe() const { return fmt::format("steer {} camber {} rise {:.3f}", steer, camber, rise); }
};

/// Each pose of a wheel. The spring holds the wheel half way down the design's travel, so full bump is the same for
/// every suspension, straight ahead; at rest on each suspension and at its full droop a front wheel may be at either
/// lock too.
std::vector<TyrePose> PosesOf(const CarDesign& design, int wheel) {
    const float designed = design.wheels.suspensionDistance, top = design.wheels.Bump();
    const std::vector<float> steers = wheel < 2 ? std::vector{-kFullLock, 0.0f, kFullLock} : std::vector{0.0f};
    std::vector<TyrePose> poses;
    for (const float camber : FittedCambers()) {
        poses.push_back({0, camber, top});
        for (const Vec2& travel : FittedTravels()) {
            const float distance = wheel < 2 ? travel.x : travel.y;
            for (const float rise : {0.5f * (designed - distance), top - distance}) {
                for (const float steer : steers) poses.push_back({steer, camber, rise});
            }
        }
    }
    return poses;
}

/// Whether a point of the car is inside the tyre of this wheel in this pose. The camber leans the tyre about its
/// contact and, as the car places its wheels, moves it out by 3 mm a degree of negative camber.
bool IsInTyre(const CarDesign& design, int wheel, const TyrePose& pose, Vec3 point) {
    const WheelDesign& wheels = design.wheels;
    const Vec3 hub = design.Hub(wheel);
    const float outward = hub.x > 0 ? 1.0f : -1.0f;
    const float shift = -pose.camber * 0.003f;
    Vec3 d = point - (hub + Vec3(outward * shift, pose.rise, 0));
    // Undo the steering, about the upright.
    const float yaw = Radians(pose.steer);
    const float across = d.x * std::cos(yaw) - d.z * std::sin(yaw), along = d.x * std::sin(yaw) + d.z * std::cos(yaw);
    // Undo the lean: its top leans inwards by the negative camber.
    const float lean = Radians(-pose.camber);
    const float out = across * outward;
    const float axle = out * std::cos(lean) + d.y * std::sin(lean), up = -out * std::sin(lean) + d.y * std::cos(lean);
    d = {axle, up, along};
    return std::abs(d.x) < wheels.width / 2 + kTyreMargin &&
           Square(d.y) + Square(d.z) < Square(wheels.radius + kTyreMargin);
}

/// The corners, edge middles and middles of every face of the mesh.
std::vector<Vec3> SurfaceSamples(const Mesh& mesh) {
    std::vector<Vec3> samples;
    for (const auto& part : mesh.parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vec3 a = mesh.vertices[part[i]].position, b = mesh.vertices[part[i + 1]].position,
                       c = mesh.vertices[part[i + 2]].position;
            for (const Vec3& p : {a, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f, (a + b + c) / 3.0f}) {
                samples.push_back(p);
            }
        }
    }
    for (const Vertex& vertex : mesh.vertices) samples.push_back(vertex.position);
    return samples;
}

/// The first pose in which a tyre meets the body, or nothing.
std::optional<std::string> TyreClash(const CarDesign& design) {
    const std::vector<Vec3> samples = SurfaceSamples(CarBody(design));
    for (int wheel = 0; wheel < 4; ++wheel) {
        const Vec3 hub = design.Hub(wheel);
        const float reach = design.wheels.radius + design.wheels.width + 0.05f;
        std::vector<Vec3> near;
        for (const Vec3& p : samples) {
            if (std::abs(p.z - hub.z) < reach && std::abs(p.y - hub.y) < reach + 0.2f && p.x * hub.x > 0 &&
                std::abs(p.x - hub.x) < reach) {
                near.push_back(p);
            }
        }
        for (const TyrePose& pose : PosesOf(design, wheel)) {
            for (const Vec3& p : near) {
                if (IsInTyre(design, wheel, pose, p)) {
                    return fmt::format("wheel {} at {}: ({:.3f}, {:.3f}, {:.3f})", wheel, pose.Describe(), p.x, p.y,
                                       p.z);
                }
            }
        }
    }
    return std::nullopt;
}

/// Faces whose winding turns them against the normals of their corners.
int InvertedFaces(const Mesh& mesh) {
    int inverted = 0;
    for (const auto& part : mesh.parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vertex &a = mesh.vertices[part[i]], &b = mesh.vertices[part[i + 1]], &c = mesh.vertices[part[i + 2]];
            const Vec3 winding = Cross(b.position - a.position, c.position - a.position);
            if (Length(winding) < 1e-8f) continue;
            if (Dot(winding, a.normal + b.normal + c.normal) < 0) ++inverted;
        }
    }
    return inverted;
}

/// Edges of the welded mesh that are not run along as often one way as the other.
int OpenEdges(const Mesh& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
    for (const auto& part : Welded(mesh).parts) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const std::uint32_t from = part[i], to = part[i - i % 3 + (i + 1) % 3];
            if (from != to) balance[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    return int(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }));
}

class CarFitTest : public EngineTest {};

TEST_F(CarFitTest, NoTyreMeetsItsBodyAtAnyCamberHeightTravelOrLock) {
    for (const std::string& name : RosterNames()) {
        const std::optional<std::string> clash = TyreClash(CarDesign::Load(name));
        EXPECT_FALSE(clash) << name << ": " << clash.value_or("");
    }
}

TEST_F(CarFitTest, EverySkinIsClosedAndFacesOut) {
    for (const std::string& name : RosterNames()) {
        const CarDesign design = CarDesign::Load(name);
        EXPECT_EQ(OpenEdges(CarShell(design)), 0) << name;
        EXPECT_EQ(InvertedFaces(CarBody(design)), 0) << name;
        // The glasshouse is open only where it stands on the shell: at each foot it comes down onto the body or into
        // it.
        const CarShape shape(design);
        int gaps = 0;
        for (const Vertex& vertex : CarGlasshouse(design).vertices) {
            const Vec3 p = vertex.position;
            const bool isFoot = p.z <= design.cabin.rearFoot + 1e-4f || p.z >= design.cabin.windscreenFoot - 1e-4f;
            if (isFoot && p.y > shape.TopAt(p.z, std::abs(p.x)) + 0.005f) ++gaps;
        }
        EXPECT_EQ(gaps, 0) << name << "'s glasshouse stands off the body at a foot";
    }
}

TEST_F(CarFitTest, EveryBodyIsOfRealSizeWithinItsBudgetAndCarriesItsPartsWhereTheyBelong) {
    for (const std::string& name : RosterNames()) {
        const CarDesign design = CarDesign::Load(name);
        const Mesh body = CarBody(design);
        EXPECT_THAT(body.TriangleCount(), AllOf(Ge(5000), Le(9000))) << name;
        const Bounds bounds = body.GetBounds();
        const Vec3 size = bounds.Size();
        EXPECT_THAT(size.x, AllOf(Ge(1.65f), Le(2.1f))) << name << " with its mirrors";
        EXPECT_THAT(bounds.max.y, AllOf(Ge(1.05f), Le(1.45f))) << name;
        EXPECT_THAT(size.z, AllOf(Ge(3.8f), Le(4.9f))) << name;
        EXPECT_THAT(design.wheels.radius * 2, AllOf(Ge(0.6f), Le(0.72f))) << name;

        const CarShape shape(design);
        const Vec3 mount = design.spoilerMount;
        EXPECT_NEAR(mount.x, 0, 1e-4f) << name;
        EXPECT_LT(mount.z, design.wheels.rearAxle) << name << "'s spoiler stands over the tail";
        const CabinDesign& cabin = design.cabin;
        const bool underRoof = mount.z > cabin.rearFoot && mount.z < cabin.windscreenFoot;
        const float top = std::max(shape.TopAt(mount.z, 0), underRoof ? cabin.roof.At(mount.z) : 0.0f);
        EXPECT_THAT(mount.y - top, AllOf(Ge(-0.01f), Le(0.04f))) << name << "'s spoiler on the deck or roof";
        const CarPoints points = CarPointsOf(design);
        for (const Vec3& pipe : points.exhausts) {
            EXPECT_LT(std::abs(pipe.x), shape.HalfWidth(shape.Rear()) - 0.05f) << name;
            EXPECT_THAT(pipe.y, AllOf(Gt(0.15f), Lt(design.rearBumper.x))) << name << "'s pipes under the bumper";
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_LT(std::abs(points.headlamps[side].x), shape.HalfWidth(shape.Front())) << name;
            EXPECT_LT(std::abs(points.taillamps[side].x), shape.HalfWidth(shape.Rear())) << name;
        }
        EXPECT_THAT(design.mirror, AllOf(Gt(design.cabin.bPillar), Lt(design.cabin.windscreenFoot))) << name;
    }
}

TEST_F(CarFitTest, EveryCabinHoldsItsCockpitUnderTheRoofAndInsideTheSides) {
    for (const std::string& name : RosterNames()) {
        const CarDesign design = CarDesign::Load(name);
        const CarShape shape(design);
        const CabinDesign& cabin = design.cabin;
        int outside = 0;
        for (const Vertex& vertex : CarCockpit(design).vertices) {
            const Vec3 p = vertex.position;
            if (std::abs(p.x) > shape.CabinFootX(p.z) - 0.01f) ++outside;
            if (p.z > cabin.rearTop && p.z < cabin.windscreenTop && p.y > cabin.roof.At(p.z) - 0.05f) ++outside;
        }
        EXPECT_EQ(outside, 0) << name;
    }
}

/// Triangles in each part of a mesh.
std::vector<std::size_t> PartSizes(const Mesh& mesh) {
    std::vector<std::size_t> sizes;
    for (const auto& part : mesh.parts) sizes.push_back(part.size() / 3);
    return sizes;
}

TEST_F(CarFitTest, EachPieceOfADesignIsDrawnInItsOwnMaterials) {
    const CarDesign kestrel = CarDesign::Load("Kestrel");
    const std::vector<std::size_t> plain = PartSizes(CarDetails(kestrel));
    const struct {
        const char* piece;
        std::function<void(CarDesign&)> apply;
        std::vector<CarPart> parts;
    } cases[] = {
        {"over-fenders and their bolts",
         [](CarDesign& car) {
             car.arches.overFender = {0.04f, 0.12f};
         },
         {kPaint, kChrome, kTrim}},
        {"splitter", [](CarDesign& car) { car.splitter = 0.06f; }, {kTrim}},
        {"side intakes",
         [](CarDesign& car) {
             car.sideIntake = Patch{{-0.9f, 0.7f}, {0.4f, 0.12f}, 0.01f, 3};
         },
         {kWell, kPaint}},
        {"pop-up lids",
         [](CarDesign& car) {
             car.popUpLamps = {0.3f, 0.25f};
         },
         {kTrim}},
        {"tail lamp bar", [](CarDesign& car) { car.taillightBar = true; }, {kBrakeLamp}},
        {"grille bars", [](CarDesign& car) { car.grilleBars = 6; }, {kChrome}},
        {"tall diffuser",
         [](CarDesign& car) {
             car.diffuser = true;
             car.diffuserFins = 7;
             car.diffuserTop = 0.4f;
         },
         {kTrim}},
    };
    for (const auto& each : cases) {
        CarDesign design = kestrel;
        each.apply(design);
        const Mesh details = CarDetails(design);
        const std::vector<std::size_t> sizes = PartSizes(details);
        ASSERT_EQ(sizes.size(), plain.size()) << each.piece;
        for (const CarPart part : each.parts) EXPECT_GT(sizes[part], plain[part]) << each.piece << " in part " << part;
        EXPECT_EQ(InvertedFaces(details), 0) << each.piece;
    }

    // The intake is a sheet let into the flank: seen from outside, not from within the body.
    CarDesign intake = kestrel;
    intake.sideIntake = Patch{{-0.9f, 0.7f}, {0.4f, 0.12f}, 0.01f, 3};
    const Mesh details = CarDetails(intake);
    const auto& well = details.parts[kWell];
    int onFlank = 0, facingIn = 0;
    for (std::size_t i = 0; i + 2 < well.size(); i += 3) {
        const Vec3 a = details.vertices[well[i]].position, b = details.vertices[well[i + 1]].position,
                   c = details.vertices[well[i + 2]].position;
        const Vec3 middle = (a + b + c) / 3.0f;
        if (std::abs(middle.x) < 0.6f) continue;
        ++onFlank;
        if (Cross(b - a, c - a).x * middle.x <= 0) ++facingIn;
    }
    EXPECT_GT(onFlank, 0);
    EXPECT_EQ(facingIn, 0);
}

TEST_F(CarFitTest, BrokenDesignsAreCaught) {
    const CarDesign kestrel = CarDesign::Load("Kestrel");
    ASSERT_FALSE(TyreClash(kestrel));
    const struct {
        const char* fault;
        std::function<void(CarDesign&)> apply;
    } cases[] = {
        {"arch cut lower than the tyre", [](CarDesign& car) { car.arches.gap = -0.03f; }},
        {"track too wide for the wings", [](CarDesign& car) { car.wheels.track += 0.12f; }},
        {"arch too short for the tyre", [](CarDesign& car) { car.arches.halfLength = 0.3f; }},
        {"wheel moved back under the door", [](CarDesign& car) { car.wheels.frontAxle -= 0.2f; }},
        {"bonnet too low over the wheels",
         [](CarDesign& car) {
             car.deck = Profile({{-2.1f, 0.9f}, {0.9f, 0.78f}, {2.1f, 0.55f}});
             car.belt = Profile({{-2.1f, 0.88f}, {0.9f, 0.76f}, {2.1f, 0.53f}});
         }},
    };
    for (const auto& each : cases) {
        CarDesign broken = kestrel;
        each.apply(broken);
        EXPECT_TRUE(TyreClash(broken)) << each.fault;
    }

    Mesh shell = CarShell(kestrel);
    ASSERT_EQ(OpenEdges(shell), 0);
    ASSERT_EQ(InvertedFaces(shell), 0);
    std::swap(shell.parts[kPaint][0], shell.parts[kPaint][1]);
    EXPECT_GT(InvertedFaces(shell), 0) << "a face wound backwards";
    EXPECT_GT(OpenEdges(shell), 0) << "a face wound backwards leaves its edges unmatched";
    shell = CarShell(kestrel);
    shell.parts[kPaint].resize(shell.parts[kPaint].size() - 3);
    EXPECT_GT(OpenEdges(shell), 0) << "a face missing";
}

}  // namespace
}  // namespace polvera::art
