#pragma once

#include <string>
#include <vector>

#include "art/track/layout.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// What stands round a circuit, made by the rules of its world from the layout's "scenery" member.
namespace polvera::art {

/// How far away a piece of scenery is still worth drawing, from the nearest to always.
enum class Reach {
    /// By its flags: the horizon for a backdrop, small for paint, a structure otherwise.
    ByRole,
    /// Kerb-high things: barriers, tyre walls, parked cars, markings.
    SmallProp,
    /// Things a few metres tall: lamps, boards, trees.
    Prop,
    /// Grandstands, gantries, car parks.
    Structure,
    /// Buildings and bridges, which shape the view.
    Building,
    Horizon,
};

struct SceneryPiece {
    std::string name;
    Mesh mesh;
    MaterialPtr material;
    /// Spectators: they move, so they stay out of the static batches. Seconds of their sway's phase.
    bool isCrowd = false;
    float phase = 0;
    /// Large and far: drawn whole rather than cut into cells.
    bool isBackdrop = false;
    /// Markings laid flat on the road, which cars drive over.
    bool isPaint = false;
    /// Detail that the lowest quality leaves out.
    bool isHiddenInLow = false;
    /// Water, whose texture the scene keeps flowing.
    bool isWater = false;
    /// How far away it is still worth drawing.
    Reach reach = Reach::ByRole;
    /// A crowd board: its texture steps this far up every 0.2 s, through frames of the same people. 0 keeps it still.
    float audienceStep = 0;
};

/// Throws FatalError for a world that has no rules.
std::vector<SceneryPiece> BuildScenery(const TrackLayout& layout);

/// The sponsored world: a circuit at noon.
std::vector<SceneryPiece> SponsoredScenery(const TrackLayout& layout);
/// The city world: streets between lit blocks at dusk.
std::vector<SceneryPiece> CityScenery(const TrackLayout& layout);
/// The airport world: taxiways and a runway among hangars and parked aircraft, on a clear morning.
std::vector<SceneryPiece> AirportScenery(const TrackLayout& layout);
/// The mountain world: a road that climbs and banks between autumn woods and rock, in the mist.
std::vector<SceneryPiece> MountainScenery(const TrackLayout& layout);
/// The container world: a port's yard and quay at golden hour.
std::vector<SceneryPiece> ContainerScenery(const TrackLayout& layout);
/// The square world: an old town's great square inside its brick walls, by day or, lamplit, by night.
std::vector<SceneryPiece> SquareScenery(const TrackLayout& layout);
/// Worn granite setts, five metres a repeat.
std::shared_ptr<Texture> CobbleTexture();

/// The arch over the finish, `width` metres between its posts, in its own space: x across, z along the road. The
/// mesh's first part is the posts, and its second the chequered banner, for ChequerTexture.
Mesh FinishArch(float width);
std::shared_ptr<Texture> ChequerTexture();

/// Far hills all round, and the land under everything, shared by the worlds.
void AddLandscape(const TrackLayout& layout, std::uint32_t seed, Color hills, std::vector<SceneryPiece>& pieces);

}  // namespace polvera::art
