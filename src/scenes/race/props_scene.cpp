/*
 * Builds what stands along the track for the race types, the screen layer that points to the next
 * flag, and the parts the car carries. The builders only assemble: they place objects from the
 * layout, give them meshes, clips and trigger boxes, and pass references to the game components
 * that act on them. Those triggers share one layer and are told apart by tag. Meshes and materials
 * are made once for each kind and shared by its instances, outside the loops.
 */
#include "scenes/race/props_scene.h"

#include <fmt/format.h>

#include "art/scenery/scenery.h"
#include "art/sounds/sounds.h"
#include "art/track/prop_meshes.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/car/audio/audio_manager.h"
#include "game/race/props/capture_flags.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/props/navigation_marker.h"
#include "game/race/props/slalom_flags.h"
#include "scenes/kit/kit.h"
#include "scenes/race/track_scene.h"

namespace polvera {
namespace {

using art::TrackLayout;

/// Metres: how high and how deep along the road the props' triggers reach.
constexpr float kTriggerHeight = 4;
constexpr float kGateDepth = 1.2f;
/// A cone's box, a little larger than the cone, so that a bumper that brushes it knocks it down.
constexpr Vec3 kConeBox{1.0f, 1.0f, 1.0f};
/// Metres round a capture flag within which the car takes it.
constexpr float kFlagReach = 4.5f;

// Any glow above zero selects the emissive shader and becomes its intensity; the default of 0
// gives a lit material with no intensity set. The slalom banners therefore glow while their poles
// do not.
MaterialPtr PropMaterial(const char* name, Color color, float glow = 0) {
    const auto material = std::make_shared<Material>(name, glow > 0 ? Shader::Emissive : Shader::Lit, color);
    if (glow > 0) material->Set("_Intensity", glow);
    return material;
}

// The centre is relative to the parent, so callers pass half the height for it: a box 4 high
// centred at 2 stands on the ground and reaches from 0 to 4. The object has a collider and no
// renderer, and it is returned so that a caller can fetch the collider.
SceneObject& AddPropTrigger(SceneObject& parent, std::string name, const char* tag, Vec3 size, Vec3 center) {
    SceneObject& trigger = parent.AddChild(std::move(name));
    trigger.tag = tag;
    trigger.SetLayer(kTrackTriggerLayer);
    trigger.Add<BoxCollider>(BoxColliderDef{.size = size, .center = center, .isTrigger = true});
    return trigger;
}

// The looks of all the gates, built once for each call of AddSlalomGates and kept alive afterwards
// by the shared pointers handed to renderers and flags. Open, passed and missed each need a pair,
// one material for the banner and one for the pole.
struct SlalomLook {
    MaterialPtr green = PropMaterial("Slalom Open", Color::Hex(0x1FC95B), 0.35f);
    MaterialPtr white = PropMaterial("Slalom Passed", Color::Hex(0xF4F4F0), 0.2f);
    MaterialPtr red = PropMaterial("Slalom Missed", Color::Hex(0xE3262B), 0.35f);
    MaterialPtr greenBar = PropMaterial("Slalom Pole Open", Color::Hex(0x169A45));
    MaterialPtr whiteBar = PropMaterial("Slalom Pole Passed", Color::Hex(0xD8D8D4));
    MaterialPtr redBar = PropMaterial("Slalom Pole Missed", Color::Hex(0xAE1D21));
    std::shared_ptr<Mesh> banner = std::make_shared<Mesh>(art::SlalomBanner());
    std::shared_ptr<Mesh> pole = std::make_shared<Mesh>(art::SlalomPole());
    std::shared_ptr<Mesh> chevron = std::make_shared<Mesh>(art::PassChevron());
    std::shared_ptr<Mesh> arrow = std::make_shared<Mesh>(art::BannerArrow());
    MaterialPtr arrowPaint = PropMaterial("Slalom Arrow", kWhite, 0.6f);
    MaterialPtr paint = std::make_shared<Material>("Slalom Chevron", Shader::Blended, Color::Hex(0xFFFFFF, 0.85f));
};

// Each gate is a pole with a trigger on either side, so that a car is noticed whether it passes on
// the right side or the wrong one. A layout without gates still gets the container and its two
// components.
void AddSlalomGates(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& container = scene.Add("Slalom Flags");
    container.tag = "SlalomFlagsContainer";
    auto& draw = container.Add<DrawSlalomGate>();
    container.Add<SlalomGateTimesCalculator>();
    const SlalomLook look;
    // The chevrons lie at road height, where two surfaces at one depth would flicker; the bias
    // separates them. The struct is const, but that covers only the pointers in it, so the
    // material itself can still be set.
    look.paint->Set("_DepthBias", 2.0f);
    for (std::size_t i = 0; i < layout.slalomGates.size(); ++i) {
        const art::SlalomGatePlacement& placement = layout.slalomGates[i];
        SceneObject& gate = container.AddChild(fmt::format("Slalom Gate {}", i));
        gate.transform.SetPose(placement.position, placement.rotation);
        auto& flag = gate.Add<SlalomFlag>();
        SceneObject& banner = gate.AddChild("Flag");
        // Every gate starts in the green look. The flag keeps this renderer and, below, all three
        // materials of each pair.
        flag.renderer = banner.Add<MeshRenderer>(look.banner, look.green);
        banner.AddChild("Bar").Add<MeshRenderer>(look.pole, look.greenBar);
        gate.AddChild("Arrow").Add<MeshRenderer>(look.arrow, look.arrowPaint);
        // Where the car goes through, on the pole's right: a chevron on the road shows the way.
        SceneObject& chevron = gate.AddChild("Chevron");
        // In the gate's own space, so the offset to the right turns with the gate.
        chevron.transform.SetLocalPosition({2.8f, 0, 0});
        chevron.transform.SetLocalScale(Vec3(1.5f));
        chevron.Add<MeshRenderer>(look.chevron, look.paint);
        // The box begins at the pole and runs outward: a reach of 6 gives a box 6 wide centred at
        // 3, covering 0 to 6. The wrong side does the same with a negative centre, so a reach of 4
        // covers -4 to 0. The two meet at the pole without overlapping.
        flag.rightCollider =
            AddPropTrigger(gate, "Right Side", "SlalomFlagTrue", {placement.rightReach, kTriggerHeight, kGateDepth},
                           {placement.rightReach / 2, kTriggerHeight / 2, 0})
                .Get<BoxCollider>();
        // This side carries the same tag as the right one, so the tag alone does not tell which
        // side was crossed; the flag's two collider members do.
        flag.wrongCollider =
            AddPropTrigger(gate, "Wrong Side", "SlalomFlagTrue", {placement.leftReach, kTriggerHeight, kGateDepth},
                           {-placement.leftReach / 2, kTriggerHeight / 2, 0})
                .Get<BoxCollider>();
        flag.greenFlagMat = look.green, flag.whiteFlagMat = look.white, flag.redFlagMat = look.red;
        flag.greenBarMat = look.greenBar, flag.whiteBarMat = look.whiteBar, flag.redBarMat = look.redBar;
        // Added in the layout's order, so the place in the list matches the number in the gate's
        // name.
        draw.flagList.push_back(gate.transform);
    }
}

/// Tips forward about its foot and slides on, coming to rest on its side.
Clip ConeFall(SceneObject& model) {
    // The clip moves the model alone, so the cone's object and its trigger box stay where they
    // were placed. It tips to 75 degrees in 0.22 seconds and to 92 by 0.5, while the slide runs on
    // to 3.2 metres at 0.7. The final height of 0.12 lifts the lying cone, which has turned about
    // the middle of its foot and would otherwise rest half in the road.
    return Clip()
        .Rotate(model, {{0, {0, 0, 0}}, {0.22f, {75, 0, 8}, Ease::OutQuad}, {0.5f, {92, 0, 14}, Ease::OutBounce}})
        .Position(
            model,
            {{0, {0, 0, 0}}, {0.22f, {0, 0.25f, 1.4f}, Ease::OutQuad}, {0.7f, {0.3f, 0.12f, 3.2f}, Ease::OutCubic}});
}

void AddCones(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& container = scene.Add("Cones");
    container.tag = "ConeContainer";
    container.Add<ConeManager>();
    const auto mesh = std::make_shared<Mesh>(art::RoadCone());
    const MaterialPtr plastic = PropMaterial("Cone", kWhite);
    plastic->Set("_Smoothness", 0.4f);
    // Made from its recipe where no sound folder is registered, as in a world built alone.
    const AudioClipPtr knock =
        Resources::Shared<const AudioClip>("Sounds/Cone Hit", [] { return art::MakeSound("Cone Hit"); });
    // Null when there is no AudioManager, and the cones' sources are then made without a group.
    // The lookup happens once, here, so a manager created later does not reach these cones.
    const MixerGroupPtr effects =
        AudioManager::Instance ? AudioManager::Instance->effectMixer->Group("Effects") : nullptr;
    for (std::size_t i = 0; i < layout.cones.size(); ++i) {
        const art::Pose& pose = layout.cones[i];
        SceneObject& cone = container.AddChild(fmt::format("Cone {}", i));
        cone.tag = "Cone";
        cone.SetLayer(kTrackTriggerLayer);
        cone.transform.SetPose(pose.position, pose.rotation);
        // Raised by half its height, so the box of one metre stands on the road instead of being
        // half buried in it.
        cone.Add<BoxCollider>(BoxColliderDef{.size = kConeBox, .center = {0, kConeBox.y / 2, 0}, .isTrigger = true});
        SceneObject& model = cone.AddChild("Model");
        model.Add<MeshRenderer>(mesh, plastic);
        auto& animator = cone.Add<Animator>();
        animator.Triggered("Collide", ConeFall(model));
        // Switched off only after its clip is registered, so a standing cone has no animator
        // running.
        animator.SetEnabled(false);
        auto& sound = cone.Add<AudioSource>(knock, effects);
        sound.isSpatial = true;
        sound.minDistance = 6;
    }
}

/// The gate across the road where a perfect drift must already be going; the set-up writes its banner's text.
void AddDriftGate(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& gate = scene.Add("Drift Gate");
    const art::TrackGate& placement = layout.driftGate;
    gate.transform.SetPose(placement.position, placement.rotation);
    const std::vector materials{PropMaterial("Drift Gate", kWhite),
                                PropMaterial("Drift Gate Banner", kit::Colors().accent, 0.6f)};
    gate.Add<MeshRenderer>(std::make_shared<Mesh>(art::DriftGateFrame(placement.width)), materials);
    // As wide as the gate, so a car is noticed wherever it crosses between the posts. The box is
    // 1.5 metres deep, a little more than the slalom gates use.
    AddPropTrigger(gate, "Gate Trigger", "PerfectDriftGate", {placement.width, kTriggerHeight, 1.5f},
                   {0, kTriggerHeight / 2, 0});
    // On both faces of the banner, so that it reads the right way round from behind too. A canvas places itself by
    // its rectangle, so a plain holder puts it on the banner.
    SceneObject& holder = gate.AddChild("Start Text");
    holder.transform.SetLocalPosition({0, 5.45f, 0});
    // From here down one unit is a centimetre, so the canvas and its text can use ordinary layout
    // sizes. The 23 units below put each face 0.23 metres from the middle of the gate.
    holder.transform.SetLocalScale(Vec3(0.01f));
    for (const bool front : {true, false}) {
        SceneObject& face = holder.AddChild(front ? "Front" : "Back");
        face.transform.SetLocalPosition({0, 0, front ? -23.0f : 23.0f});
        // Turned half round to face the other way; without this the text would be mirrored when
        // seen from behind.
        if (!front) face.transform.SetLocalRotation(Euler(0, 180, 0));
        SceneObject& sign = face.AddChild("Canvas");
        // Half a metre is left free at each end: a gate 12 metres wide gives (12 - 1) * 100 = 1100
        // units, or 11 metres. The floor of 400 units applies to gates of 5 metres or less, and
        // keeps the width from shrinking to nothing or turning negative.
        sign.Add<Canvas>(CanvasMode::World).rect.SetSize({std::max(400.0f, (placement.width - 1) * 100), 150});
        kit::AddLabel(sign, "Text", kit::Fill(), kit::Type::Title, "DRIFT",
                      {.align = Align::Center, .color = kWhite, .size = 140});
    }
}

/// Rises, swells and is gone.
Clip FlagClaim(SceneObject& model, CaptureFlag& flag) {
    // The model swells to 1.3 in 0.12 seconds, then shrinks while it climbs 2.5 metres. The call
    // that switches the flag off shares its time of 0.45 with the last keys of both tracks; if it
    // came sooner it would cut the animation short, so the three times must change together. The
    // scale ends at 0.01 and not 0, which keeps the transform invertible.
    return Clip()
        .Scale(model, {{0, 1}, {0.12f, 1.3f, Ease::OutQuad}, {0.45f, 0.01f, Ease::InBack}})
        .Position(model, {{0, {0, 0, 0}}, {0.45f, {0, 2.5f, 0}, Ease::InQuad}})
        .At(0.45f, flag, &CaptureFlag::SetActiveFalseSelf);
}

// Each flag is a trigger with a model inside it. What the claim animates hangs under the model,
// while the trigger and the navigation marker belong to the flag's object and keep their place.
void AddCaptureFlags(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& container = scene.Add("Capture Flags");
    container.tag = "CaptureFlagContainer";
    auto& draw = container.Add<DrawCaptureFlag>();
    container.Add<CaptureFlagTimeCalculator>();
    const auto mast = std::make_shared<Mesh>(art::FlagMast());
    const auto cloth = std::make_shared<Mesh>(art::FlagCloth());
    // Built from the same reach as the trigger, so the ring on the ground and the area that takes
    // the flag change together.
    const auto ring = std::make_shared<Mesh>(art::FlagRing(kFlagReach));
    const auto disc = std::make_shared<Mesh>(art::FlagRing(1.6f));
    const MaterialPtr metal = PropMaterial("Flag Mast", kWhite);
    const MaterialPtr fabric = std::make_shared<Material>("Flag Cloth", Shader::Emissive);
    // Squares a hand across on the cloth.
    fabric->Set(Material::kMainTexture, TextureSlot{art::ChequerTexture(), {2.5f, 1.5f}});
    // This material was made without a colour, so it is set here, over the chequered texture.
    fabric->Set(Material::kColor, Color::Hex(0xFFC21E));
    fabric->Set("_Intensity", 0.25f);
    const auto glow = std::make_shared<Material>("Flag Ring", Shader::Additive, Color::Hex(0xFFC21E, 0.8f));
    for (std::size_t i = 0; i < layout.flags.size(); ++i) {
        SceneObject& flagObject = container.AddChild(fmt::format("Capture Flag {}", i));
        flagObject.tag = "CaptureFlag";
        flagObject.SetLayer(kTrackTriggerLayer);
        flagObject.transform.SetPose(layout.flags[i].position, layout.flags[i].rotation);
        // The reach counts from the middle, so the box is twice that, 9 metres, on each side.
        // Being square, it extends past the round ring at its corners.
        flagObject.Add<BoxCollider>(BoxColliderDef{.size = {2 * kFlagReach, kTriggerHeight, 2 * kFlagReach},
                                                   .center = {0, kTriggerHeight / 2, 0},
                                                   .isTrigger = true});
        auto& flag = flagObject.Add<CaptureFlag>();
        flag.isUP = true;
        SceneObject& model = flagObject.AddChild("Model");
        model.Add<MeshRenderer>(mast, metal);
        SceneObject& forward = model.AddChild("Forward Plane");
        forward.Add<MeshRenderer>(cloth, fabric);
        flag.forwardPlane = forward;
        SceneObject& up = model.AddChild("Up Plane");
        up.Add<MeshRenderer>(disc, glow);
        flag.uPPlane = up;
        model.AddChild("Ring").Add<MeshRenderer>(ring, glow);
        flagObject.AddChild("Navigation Marker").Add<NavigationMarker>();
        // The clip refers to both the model and the flag, so it can be built only once they exist.
        // They belong to the same object as this animator.
        flagObject.Add<Animator>().Triggered("CTF_FlagClaim", FlagClaim(model, flag));
        // Listed before the later flags are hidden below, so the list holds every flag in the
        // layout's order, active or not.
        draw.captureFlagList.push_back(flagObject.transform);
        // Only the flag to reach shows; each capture brings out the next.
        if (i > 0) flagObject.SetActive(false);
    }
}

}  // namespace

// Makes the layer and hands its component the three objects it works with: the panel, the badge
// and the pointer that turns round the badge.
void AddNavigationMarkerCanvas(SceneBuilder& scene) {
    SceneObject& canvas = kit::AddScreen(scene, "Navigation Marker Canvas", -1);
    auto& layer = canvas.Add<NavigationMarkerCanvas>();
    SceneObject& panel = kit::AddBox(canvas, "Indicator Panel");
    layer.indicatorPanel = panel;
    // Anchored to the panel's bottom left corner, so its offset counts from there.
    SceneObject& indicator = kit::AddBox(panel, "Indicator", kit::BottomLeft({120, 120}));
    layer.indicator = indicator.transform;
    kit::AddPicture(indicator, "Disc", kit::Fill(), kit::DiscSprite(), Color::Hex(0x101218, 0.75f));
    // The box is larger than the disc and shares its centre, so turning the box carries the arrow
    // round the rim. The arrow's middle lies 95 + 22 - 55 = 62 units from that centre, just beyond
    // the disc's radius of 60.
    SceneObject& pointer = kit::AddBox(indicator, "Pointer", kit::Center({190, 190}));
    kit::AddIcon(pointer, "Arrow", kit::Top({110, 110}, {0, -22}), "menu-up", kit::Colors().gold);
    layer.pointer = pointer.transform;
    // A child of the indicator and not of the pointer, so it stays upright while the pointer
    // turns.
    kit::AddIcon(indicator, "Flag", kit::Center({72, 72}), "flag-variant", kit::Colors().gold);
}

// All the kinds are built whatever race is to be run. An empty list in the layout gives a
// container with no children, and the drift gate is built in any case.
void AddRaceProps(SceneBuilder& scene, const TrackLayout& layout) {
    AddSlalomGates(scene, layout);
    AddCones(scene, layout);
    AddDriftGate(scene, layout);
    AddCaptureFlags(scene, layout);
}

// The car must already have its four edge colliders, under "Colliders", named for the corners in
// the loop below; each one becomes an EdgeOnCar. The roof height is in the car's own space and
// only sets how high the arrow floats.
void AddPropsOnCar(SceneObject& car, float roofHeight) {
    auto& edges = car.Add<EdgeOnCarManager>();
    // Limits the edge scorer to the wall layer, so the props and other objects on other layers do
    // not count as an edge.
    edges.layerMask = LayerMask::Of({kWallLayer});
    for (const char* corner : {"FL", "FR", "RL", "RR"})
        car.Child(fmt::format("Colliders/Edge Collider {}", corner)).Add<EdgeOnCar>();
    // Bright at the wall and thin at the car, as if the car drew it.
    auto& line = car.Add<LineRenderer>(std::make_shared<Material>("Edge Line", Shader::Additive, kWhite));
    line.startWidth = 0.16f;
    line.endWidth = 0.06f;
    line.startColor = Color::Hex(0xFFCA1E);
    line.endColor = Color::Hex(0xFFE8A0);

    SceneObject& holder = car.AddChild("Capture Flag Arrow");
    holder.transform.SetLocalPosition({0, roofHeight + 0.45f, 0.2f});
    auto& arrow = holder.Add<CaptureFlagArrowController>();
    SceneObject& shape = holder.AddChild("Arrow");
    shape.Add<MeshRenderer>(std::make_shared<Mesh>(art::CarArrow()), PropMaterial("Flag Arrow", kWhite, 0.5f));
    // Only the shape is hidden. The controller sits on the holder, which stays active, so it can
    // bring the shape back.
    shape.SetActive(false);
    arrow.arrow = shape;
}

}  // namespace polvera
