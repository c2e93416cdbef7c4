/*
 * Turns a car's data file into a CarDesign that the mesh code can use without checking it again
 * for the rules enforced here. CarDesign::Load reads the file, and CarDesign::FromData fills the
 * fields in turn, handing curves, patches, cabin, wheels and arches to their own types. Checks
 * come after the reads they depend on and report through the data node, so that a message belongs
 * to the value at fault. Profile does its costly work once, when it is built, which leaves At a
 * plain search and blend.
 */
#include "art/car/car_design.h"

#include "art/mesh/curve.h"
#include "engine/core/assets.h"

namespace polvera::art {

Profile::Profile(std::vector<Vec2> points) {
    if (points.size() < 2) throw std::invalid_argument("A profile needs two points or more");
    // Fine enough that the pieces between samples never show as facets in a reflection.
    dense = CatmullRom<2>(points, 32);
    // The curve may bend back a hair where points crowd; keep z rising so that At can search it.
    for (std::size_t i = 1; i < dense.size(); ++i) dense[i].x = std::max(dense[i].x, dense[i - 1].x + 1e-5f);
}

Profile Profile::FromData(const DataNode& data) {
    std::vector<Vec2> points = data.As<std::vector<Vec2>>();
    if (points.size() < 2) data.Fail("expected two points or more");
    // Equal z is refused as well as falling z. The constructor does not check the order itself; it
    // would squeeze a backward step into a nearly vertical one.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].x <= points[i - 1].x) data.Fail("expected z to rise from point to point");
    }
    return Profile(std::move(points));
}

// Needs a profile built from points: a default one has no samples, and front() and back() are
// undefined on it.
float Profile::At(float z) const {
    if (z <= dense.front().x) return dense.front().y;
    if (z >= dense.back().x) return dense.back().y;
    // The two returns above leave z strictly between the first and last samples, so `after` is
    // neither begin nor end and `after - 1` exists. Between samples (0, 1) and (1, 3), z = 0.25
    // gives 1.5.
    const auto after = std::ranges::lower_bound(dense, z, {}, &Vec2::x);
    const Vec2 from = *(after - 1), to = *after;
    return Lerp(from.y, to.y, InverseLerp(from.x, to.x, z));
}

Patch Patch::FromData(const DataNode& data) {
    data.AllowOnly({"center", "size", "radius", "count"});
    Patch patch;
    data.Read("center", patch.center);
    data.Read("size", patch.size);
    data.Read("radius", patch.radius);
    data.Read("count", patch.count);
    // LampsOf divides the patch's width by this count.
    if (patch.count < 1) data["count"].Fail("expected 1 or more");
    return patch;
}

WheelDesign WheelDesign::FromData(const DataNode& data) {
    data.AllowOnly({"radius", "width", "rimRadius", "spokes", "spokeTwist", "frontAxle", "rearAxle", "track",
                    "suspensionDistance"});
    WheelDesign wheels;
    data.Read("radius", wheels.radius);
    data.Read("width", wheels.width);
    data.Read("rimRadius", wheels.rimRadius);
    data.Read("spokes", wheels.spokes);
    data.Read("spokeTwist", wheels.spokeTwist);
    data.Read("frontAxle", wheels.frontAxle);
    data.Read("rearAxle", wheels.rearAxle);
    data.Read("track", wheels.track);
    data.Read("suspensionDistance", wheels.suspensionDistance);
    // Needs both radii, so it follows the reads. With a radius of 0.32 the rim has to stay below
    // 0.27.
    if (wheels.rimRadius >= wheels.radius - 0.05f) data["rimRadius"].Fail("expected a sidewall of 5 cm or more");
    if (wheels.spokes < 3) data["spokes"].Fail("expected 3 or more");
    return wheels;
}

ArchDesign ArchDesign::FromData(const DataNode& data) {
    data.AllowOnly({"halfLength", "gap", "flare", "flareSpread", "rearFlare", "overFender"});
    ArchDesign arches;
    data.Read("halfLength", arches.halfLength);
    data.Read("gap", arches.gap);
    data.Read("flare", arches.flare);
    data.Read("flareSpread", arches.flareSpread);
    // Left unchecked because a negative value has a meaning: FlareOf then uses `flare` for the
    // rear too.
    data.Read("rearFlare", arches.rearFlare);
    data.Read("overFender", arches.overFender);
    // A 0 in either size is valid and makes AddOverFenders draw nothing.
    if (arches.overFender.x < 0 || arches.overFender.y < 0) data["overFender"].Fail("expected sizes of 0 or more");
    return arches;
}

CabinDesign CabinDesign::FromData(const DataNode& data) {
    CabinDesign cabin;
    data.Read("windscreenFoot", cabin.windscreenFoot);
    data.Read("windscreenTop", cabin.windscreenTop);
    data.Read("rearTop", cabin.rearTop);
    data.Read("rearFoot", cabin.rearFoot);
    // The roof has no built-in curve to fall back on, unlike the plain numbers around it.
    cabin.roof = data["roof"].As<Profile>();
    data.Read("tumblehome", cabin.tumblehome);
    data.Read("roofCrown", cabin.roofCrown);
    data.Read("inset", cabin.inset);
    data.Read("bPillar", cabin.bPillar);
    data.Read("bPillarWidth", cabin.bPillarWidth);
    data.Read("sideGlassRear", cabin.sideGlassRear);
    data.Read("floor", cabin.floor);
    data.Read("cPillar", cabin.cPillar);
    data.Read("glassRoof", cabin.glassRoof);
    // z points forward, so the rear foot is the smallest, as in the defaults -1.4 < -0.9 < -0.05 <
    // 0.55. Written as a negated whole, the test also refuses NaN, for which every comparison is
    // false.
    if (!(cabin.rearFoot < cabin.rearTop && cabin.rearTop < cabin.windscreenTop &&
          cabin.windscreenTop < cabin.windscreenFoot)) {
        data.Fail("expected rearFoot < rearTop < windscreenTop < windscreenFoot");
    }
    return cabin;
}

Vec3 CarDesign::Hub(int wheel) const {
    // Even indices are on the left and the first two are in front. With the default sizes wheel 2
    // is rear left, at (-0.72, 0.32, -1.25); a height equal to the radius rests the tread on the
    // ground.
    const float x = (wheel % 2 == 0 ? -0.5f : 0.5f) * wheels.track;
    return {x, wheels.radius, wheel < 2 ? wheels.frontAxle : wheels.rearAxle};
}

CarDesign CarDesign::FromData(const DataNode& data) {
    CarDesign car;
    car.name = data["name"].As<std::string>();
    car.halfWidth = data["halfWidth"].As<Profile>();
    car.deck = data["deck"].As<Profile>();
    car.belt = data["belt"].As<Profile>();
    car.bottom = data["bottom"].As<Profile>();
    data.Read("shoulderRadius", car.shoulderRadius);
    data.Read("sideShape", car.sideShape);
    if (car.sideShape.size() < 3) data["sideShape"].Fail("expected three offsets or more");
    car.cabin = data["cabin"].As<CabinDesign>();
    car.wheels = data["wheels"].As<WheelDesign>();
    car.arches = data["arches"].As<ArchDesign>();
    car.headlight = data["headlight"].As<Patch>();
    car.taillight = data["taillight"].As<Patch>();
    car.grille = data["grille"].As<Patch>();
    car.plate = data["plate"].As<Patch>();
    data.Read("grilleSlats", car.grilleSlats);
    data.Read("grilleBars", car.grilleBars);
    if (car.grilleSlats < 0) data["grilleSlats"].Fail("expected 0 or more");
    if (car.grilleBars < 0) data["grilleBars"].Fail("expected 0 or more");
    data.Read("frontBumper", car.frontBumper);
    data.Read("rearBumper", car.rearBumper);
    data.Read("bumperWrap", car.bumperWrap);
    data.Read("paintedBumpers", car.paintedBumpers);
    data.Read("tailPanel", car.tailPanel);
    data.Read("diffuser", car.diffuser);
    data.Read("diffuserFins", car.diffuserFins);
    // Checked even when `diffuser` is off, so a car without one cannot say 0 here.
    if (car.diffuserFins < 1) data["diffuserFins"].Fail("expected 1 or more");
    data.Read("diffuserTop", car.diffuserTop);
    data.Read("splitter", car.splitter);
    data.Read("skirts", car.skirts);
    data.Read("taillightBar", car.taillightBar);
    data.Read("popUpLamps", car.popUpLamps);
    // Without the key the optional stays empty, which AddSideIntakes takes as no intake. This
    // patch's center is (z, y), where those of the lamps and grille are (x, y).
    if (data.Has("sideIntake")) car.sideIntake = data["sideIntake"].As<Patch>();
    data.Read("sideStrip", car.sideStrip);
    data.Read("bonnetLine", car.bonnetLine);
    data.Read("doorLines", car.doorLines);
    data.Read("exhausts", car.exhausts);
    data.Read("exhaustRadius", car.exhaustRadius);
    data.Read("mirror", car.mirror);
    data.Read("spoilerMount", car.spoilerMount);
    data.Read("paint", car.paint);
    data.Read("caliper", car.caliper);
    data.Read("suit", car.suit);
    data.Read("helmet", car.helmet);
    return car;
}

// `name` is the bare file name without folder or extension: "coupe" reads "cars/coupe.json".
CarDesign CarDesign::Load(std::string_view name) {
    return Assets::ReadData("cars/" + std::string(name) + ".json").As<CarDesign>();
}

}  // namespace polvera::art
