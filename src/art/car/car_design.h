#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_node.h"

// What makes one car: a few curves in side and plan view and the places of its parts, read from
// "assets/cars/NAME.json". Lengths are metres in the car's space: x right, y up from the ground at rest, z forward
// from the middle of the wheelbase.
namespace polvera::art {

/// A value that changes along the car: points (z, value) with z rising, joined smoothly and held beyond the ends.
class Profile {
public:
    Profile() = default;
    explicit Profile(std::vector<Vec2> points);
    static Profile FromData(const DataNode& data);

    float At(float z) const;
    float Front() const { return dense.back().x; }
    float Rear() const { return dense.front().x; }

private:
    std::vector<Vec2> dense;
};

/// A flat shape on the car's front, back or side: its middle and its size, with rounded corners.
struct Patch {
    Vec2 center;
    Vec2 size{0.2f, 0.1f};
    float radius = 0.02f;
    /// Lamps side by side that share the size, as twin round headlamps do.
    int count = 1;

    static Patch FromData(const DataNode& data);
};

struct WheelDesign {
    /// To the tread, at rest.
    float radius = 0.32f;
    float width = 0.2f;
    /// The rim's outer lip.
    float rimRadius = 0.19f;
    int spokes = 8;
    /// 0 straight spokes, more leans them round the hub.
    float spokeTwist = 0;
    float frontAxle = 1.25f;
    float rearAxle = -1.25f;
    /// Between the middles of the tyres.
    float track = 1.44f;
    float suspensionDistance = 0.2f;

    /// How far a wheel rises from rest at full bump: the springs carry it half way down its travel.
    float Bump() const { return 0.5f * suspensionDistance; }

    static WheelDesign FromData(const DataNode& data);
};

struct ArchDesign {
    /// Half the opening's length.
    float halfLength = 0.42f;
    /// Between the tread and the arch's crown at rest.
    float gap = 0.05f;
    /// How far the flare stands out from the side.
    float flare = 0.02f;
    /// How far along the car the flare spreads beyond the opening.
    float flareSpread = 0.25f;
    /// The rear flare, where the haunches stand out further than the front wings; below 0, as the front.
    float rearFlare = -1;

    /// Bolt-on over-fenders round each opening: how far their lip stands out beyond the skin and how wide a band they
    /// make round the arch; 0 for none.
    Vec2 overFender{0, 0};

    float FlareOf(bool isFront) const { return isFront || rearFlare < 0 ? flare : rearFlare; }

    static ArchDesign FromData(const DataNode& data);
};

/// The glasshouse: from the foot of the windscreen (z) to the foot of the rear window.
struct CabinDesign {
    float windscreenFoot = 0.55f;
    float windscreenTop = -0.05f;
    float rearTop = -0.9f;
    float rearFoot = -1.4f;
    /// Height of the roof's middle along the car; it should meet the body at both feet.
    Profile roof;
    /// How far the roof edge stands in from the foot of the side glass.
    float tumblehome = 0.16f;
    float roofCrown = 0.03f;
    /// The side glass's foot stands in from the shoulder by this much.
    float inset = 0.07f;
    /// Where the black B-pillar stands, and how wide it is.
    float bPillar = -0.45f;
    float bPillarWidth = 0.07f;
    /// Where the side glass ends in front of the C-pillar.
    float sideGlassRear = -1.05f;
    /// A second black pillar behind the B-pillar, as between a wagon's rear door and its quarter glass; 0 for none.
    float cPillar = 0;
    /// The roof's middle is glass from the windscreen to the rear window, as a canopy's is.
    bool glassRoof = false;
    /// The floor of the cockpit tub.
    float floor = 0.42f;

    static CabinDesign FromData(const DataNode& data);
};

struct CarDesign {
    std::string name;
    /// Half-width at the shoulder, in plan.
    Profile halfWidth;
    /// The top at the middle: bonnet, cowl, the tub under the glass, and the boot or hatch.
    Profile deck;
    /// The shoulder's height, where the top turns into the side.
    Profile belt;
    /// The lowest edge of the side skin.
    Profile bottom;
    float shoulderRadius = 0.06f;
    /// Inward offsets down the side, from the shoulder (first) to the lower edge (last).
    std::vector<float> sideShape{0.01f, 0, 0, 0.02f, 0.06f};
    CabinDesign cabin;
    WheelDesign wheels;
    ArchDesign arches;

    Patch headlight;
    Patch taillight;
    Patch grille;
    Patch plate;
    /// Chrome slats across the grille, and bars up it.
    int grilleSlats = 4;
    int grilleBars = 0;
    /// Height and thickness (y, z) of the bumpers, and how far they wrap round the corners.
    Vec2 frontBumper{0.34f, 0.1f};
    Vec2 rearBumper{0.36f, 0.1f};
    float bumperWrap = 0.35f;
    /// Bumpers in the body's colour rather than black.
    bool paintedBumpers = false;
    /// A black panel across the tail between the lamps.
    bool tailPanel = true;
    /// Black fins under the rear bumper, how many, and the height their tops reach; 0 tucks them under the bumper.
    bool diffuser = false;
    int diffuserFins = 5;
    float diffuserTop = 0;
    /// How far a black lip reaches forward under the front bumper; 0 for none.
    float splitter = 0;
    /// Deep skirts along the sills between the arches, standing out as far as the over-fenders, rather than a thin
    /// sill.
    bool skirts = false;
    /// A lit strip across the tail joining the rear lamps.
    bool taillightBar = false;
    /// Lids of lamps that fold up out of the bonnet, drawn as shut lines over each headlamp: length and width.
    Vec2 popUpLamps{0, 0};
    /// A slatted intake in each flank behind the doors: its middle (z, y) and its length and height.
    std::optional<Patch> sideIntake;
    /// Heights of the side's rubbing strip and its thickness.
    Vec2 sideStrip{0.55f, 0.05f};
    /// z of the bonnet's rear edge and of the doors' front and rear edges.
    float bonnetLine = 0.55f;
    Vec2 doorLines{0.45f, -0.75f};
    /// Middle x of each tail pipe; they sit under the rear bumper.
    std::vector<float> exhausts{0.45f};
    float exhaustRadius = 0.035f;
    /// z of the mirrors, on the door under the A-pillar.
    float mirror = 0.35f;
    Vec3 spoilerMount;

    Color paint = Color::Hex(0xD8262B);
    Color caliper = Color::Hex(0xE8B020);
    Color suit = Color::Hex(0x1E5FD8);
    Color helmet = Color::Hex(0xF2F2F2);

    float Length() const { return halfWidth.Front() - halfWidth.Rear(); }
    /// The wheel hub at rest: FL, FR, RL, RR.
    Vec3 Hub(int wheel) const;

    static CarDesign FromData(const DataNode& data);
    /// From "assets/cars/NAME.json".
    static CarDesign Load(std::string_view name);
};

}  // namespace polvera::art
