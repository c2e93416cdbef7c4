/*
 * Turns a livery design into textures laid over a car body: one for each flank and, for some
 * styles, one seen from above. CarLivery makes them through Decal, whose callback paints a Picture
 * measured in metres, and DrawSide and DrawTop choose the shapes by style. Both work in the car's
 * own coordinates; only the canvases convert these to picture coordinates, so a shape is written
 * once for both flanks. Later fills cover earlier ones, so the order of calls is part of a design.
 * A missing second colour falls back to the ink, a missing third to the second.
 */
#include "art/car/car_livery.h"

#include "art/picture/lettering.h"
#include "art/picture/picture.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"

namespace polvera::art {
namespace {

// About 4 mm a pixel: the 18 mm ring round a number still gets between four and five.
constexpr float kPixelsPerMetre = 256;
constexpr Color kLiveryInk = Color::Hex(0x151518);

/// Draws on one side of a car in its own metres, (z forward, y up), whichever way that side's decal runs.
struct SideCanvas {
    Picture& picture;
    const Bounds& bounds;
    bool isLeft;

    // Picture y runs down from the body's top. With z from -2 to 2, a point at z = 1.5 lands 3.5 m
    // across on the right side but 0.5 m across on the left.
    Vec2 At(Vec2 zy) const {
        const float across = isLeft ? bounds.max.z - zy.x : zy.x - bounds.min.z;
        return {across, bounds.max.y - zy.y};
    }
    Path Map(const Path& path) const {
        return path.Mapped([this](Vec2 point) { return At(point); });
    }
    void Fill(const Path& path, const Brush& brush) const { picture.Fill(Map(path), brush); }
    /// Reads the right way on both sides.
    void Text(std::string_view text, Rect area, Color color) const {
        // Only the box goes through At, not the letters, which would come out mirrored on the
        // left. At swaps the box's corners as well, so its min and max are taken afresh.
        const Vec2 a = At(area.min), b = At(area.max);
        picture.Fill(TextPath(text).FittedInto({glm::min(a, b), glm::max(a, b)}), color);
    }
};

/// The top of a car, (x right, z forward), nose at the bottom as the shader wants it.
struct TopCanvas {
    Picture& picture;
    const Bounds& bounds;

    Vec2 At(Vec2 xz) const { return {bounds.max.x - xz.x, xz.y - bounds.min.z}; }
    void Fill(const Path& path, const Brush& brush) const {
        picture.Fill(path.Mapped([this](Vec2 point) { return At(point); }), brush);
    }
};

Path Block(Vec2 min, Vec2 max, float radius = 0) {
    return Path::Rectangle({min, max}, radius);
}

/// Where things go on the side: the doors' middle, and a height half way between sill and shoulder.
struct SidePlaces {
    // Members are initialised in this order: `door` comes first because the heights are read at
    // it, and `middle` is left to the constructor's body because it needs `sill` and `shoulder`,
    // which follow it.
    float door, middle, sill, shoulder, front, rear;

    explicit SidePlaces(const CarDesign& car, const Bounds& bounds)
        : door(0.5f * (car.doorLines.x + car.doorLines.y)),
          sill(car.bottom.At(door) + 0.06f),
          shoulder(car.belt.At(door) - 0.05f),
          front(bounds.max.z),
          rear(bounds.min.z) {
        middle = 0.5f * (sill + shoulder);
    }
};

void DrawSide(const SideCanvas& side, const LiveryDesign& livery, const CarDesign& car) {
    const SidePlaces at(car, side.bounds);
    // at(0) throws on an empty list, which FromData refuses.
    const Color main = livery.colors.at(0), accent = livery.colors.size() > 1 ? livery.colors[1] : kLiveryInk;
    const Color third = livery.colors.size() > 2 ? livery.colors[2] : accent;
    const float front = car.wheels.frontAxle, rear = car.wheels.rearAxle, wheel = car.wheels.radius;
    switch (livery.style) {
        case LiveryStyle::None: break;
        case LiveryStyle::Stripes:
            side.Fill(Block({at.rear, at.shoulder - 0.035f}, {at.front, at.shoulder - 0.012f}), main);
            break;
        case LiveryStyle::SideBand: {
            const float low = car.sideStrip.x - 0.07f, high = car.sideStrip.x + 0.05f;
            // A hockey stick: along the side, then up over the rear wheel.
            side.Fill(Path::Polygon({{at.front, low},
                                     {rear + wheel + 0.25f, low},
                                     {rear + wheel * 0.3f, at.shoulder},
                                     {rear + wheel * 0.3f - 0.16f, at.shoulder},
                                     {rear + wheel + 0.1f, high},
                                     {at.front, high}},
                                    0.02f),
                      main);
            side.Fill(Block({front - wheel - 0.05f, low - 0.045f}, {rear + wheel + 0.3f, low - 0.02f}), accent);
            break;
        }
        case LiveryStyle::Number:
        case LiveryStyle::Works: {
            const bool isWorks = livery.style == LiveryStyle::Works;
            if (isWorks) {
                // The two sill bands leave 1 cm of paint showing between them.
                side.Fill(Block({at.rear, at.sill - 0.04f}, {at.front, at.sill + 0.07f}), accent);
                side.Fill(Block({at.rear, at.sill + 0.08f}, {at.front, at.sill + 0.11f}), third);
                // The plate must come before its text, whose box is 4 cm shorter at each end and
                // 1.5 cm lower at top and bottom.
                side.Fill(
                    Block({rear + wheel + 0.08f, at.middle - 0.02f}, {rear + wheel + 0.62f, at.middle + 0.09f}, 0.02f),
                    main);
                side.Text(livery.sponsor,
                          {{rear + wheel + 0.12f, at.middle - 0.005f}, {rear + wheel + 0.58f, at.middle + 0.075f}},
                          accent);
            }
            // A low flank shrinks the disc: 0.3 m between sill and shoulder gives a radius of 0.15
            // instead of 0.2.
            const float radius = std::min(0.2f, 0.5f * (at.shoulder - at.sill));
            // Works moves the number forward by 15 cm, away from the sponsor's plate ahead of the
            // rear wheel.
            const Vec2 center{at.door + (isWorks ? 0.15f : 0), at.middle + 0.02f};
            // The larger disc goes first, so that 18 mm of it stays visible as a ring.
            side.Fill(Path::Circle(center, radius + 0.018f), accent);
            side.Fill(Path::Circle(center, radius), main);
            // The box's corners lie 0.62 * 1.414, about 0.88 of the radius, from the centre, so
            // the digits stay inside the disc.
            side.Text(std::to_string(livery.number), {center - radius * 0.62f, center + radius * 0.62f}, accent);
            break;
        }
        case LiveryStyle::Flames: {
            // Tongues that lick back from the front wheel, longest in the middle.
            const float start = front - wheel * 0.6f, height = at.shoulder - at.sill;
            // From back to front: each layer is shorter than the one before (shrink 0.8, 0.58,
            // 0.36), so the main colour ends up as the core and the others show round it.
            const Color colors[] = {third, accent, main};
            for (int layer = 0; layer < 3; ++layer) {
                const float shrink = 0.8f - 0.22f * float(layer);
                Path flame;
                flame.MoveTo({start + 0.2f, at.sill + height * 0.1f});
                for (int tongue = 0; tongue < 5; ++tongue) {
                    const float t = float(tongue) / 4;
                    const float y = at.sill + height * (0.12f + 0.76f * t);
                    // In the first layer the middle tongue (t = 0.5) reaches 1.265 * 0.8 * 1.2,
                    // about 1.21 m back, the lowest 0.88 m and the highest 0.95 m.
                    const float reach = (1.3f - 0.7f * std::abs(t - 0.55f)) * shrink * 1.2f;
                    flame.CurveTo({start - reach * 0.5f, y - 0.06f}, {start - reach, y + 0.02f});
                    // Back to the root, a tenth of the height above this tongue's y. The last one
                    // ends at 0.98 of the height, just below the shoulder.
                    flame.CurveTo({start - reach * 0.45f, y + 0.05f}, {start, y + height * 0.1f});
                }
                flame.LineTo({start + 0.25f, at.shoulder});
                flame.LineTo({start + 0.3f, at.sill + height * 0.1f});
                flame.Close();
                side.Fill(flame, colors[layer]);
            }
            break;
        }
        case LiveryStyle::Sponsors: {
            const float top = at.middle + 0.08f, bottom = at.middle - 0.06f;
            // `doorLines.x` is the line nearer the nose. The plate keeps 6 cm from both lines and
            // the text 10 cm, so a door must be longer than 20 cm.
            side.Fill(Block({car.doorLines.y + 0.06f, bottom}, {car.doorLines.x - 0.06f, top}, 0.02f), main);
            side.Text(livery.sponsor,
                      {{car.doorLines.y + 0.1f, bottom + 0.025f}, {car.doorLines.x - 0.1f, top - 0.025f}}, accent);
            // The two small plates carry fixed words, whatever `livery.sponsor` says.
            side.Fill(Block({front - wheel - 0.5f, at.sill + 0.02f}, {front - wheel - 0.08f, at.sill + 0.09f}, 0.01f),
                      accent);
            side.Text("NIMBUS", {{front - wheel - 0.47f, at.sill + 0.03f}, {front - wheel - 0.11f, at.sill + 0.08f}},
                      main);
            side.Fill(Block({rear + wheel + 0.05f, at.sill + 0.02f}, {rear + wheel + 0.45f, at.sill + 0.09f}, 0.01f),
                      third);
            side.Text("KORRO", {{rear + wheel + 0.08f, at.sill + 0.03f}, {rear + wheel + 0.42f, at.sill + 0.08f}},
                      main);
            break;
        }
        case LiveryStyle::Chevrons:
            for (int i = 0; i < 3; ++i) {
                // Each bar is 10 cm wide and they start 17 cm apart, which leaves 7 cm of paint
                // between them.
                const float z = rear + wheel + 0.1f + 0.17f * float(i);
                side.Fill(Path::Polygon(
                              {{z, at.sill}, {z + 0.1f, at.sill}, {z + 0.32f, at.shoulder}, {z + 0.22f, at.shoulder}}),
                          i == 1 ? accent : main);
            }
            break;
    }
}

void DrawTop(const TopCanvas& top, const LiveryDesign& livery, const CarDesign& car) {
    const Color main = livery.colors.at(0), accent = livery.colors.size() > 1 ? livery.colors[1] : kLiveryInk;
    const float front = top.bounds.max.z, rear = top.bounds.min.z;
    switch (livery.style) {
        case LiveryStyle::Stripes:
            for (const float side : {-1.0f, 1.0f}) {
                // Gives x from -0.21 to -0.04 and from 0.04 to 0.21: two 17 cm stripes with 8 cm
                // of paint between.
                top.Fill(Block({side * 0.04f - (side < 0 ? 0.17f : 0), rear},
                               {side * 0.04f + (side > 0 ? 0.17f : 0), front}),
                         main);
            }
            break;
        case LiveryStyle::Works:
            top.Fill(Block({0.1f, rear}, {0.36f, front}), accent);
            top.Fill(Block({0.38f, rear}, {0.42f, front}), main);
            break;
        case LiveryStyle::Number:
            // A plain disc: the digits are drawn on the flanks only.
            top.Fill(Path::Circle({0, Lerp(car.cabin.windscreenFoot, front, 0.45f)}, 0.22f), main);
            break;
        case LiveryStyle::Chevrons:
            for (int i = 0; i < 2; ++i) {
                // The tip of the arrow. With the windscreen's foot at 0.6 and the front at 2.0 the
                // tips lie at 1.09 and 1.29.
                const float z = Lerp(car.cabin.windscreenFoot, front, 0.35f) + 0.2f * float(i);
                top.Fill(Path::Polygon({{-0.5f, z - 0.2f},
                                        {0, z},
                                        {0.5f, z - 0.2f},
                                        {0.5f, z - 0.3f},
                                        {0, z - 0.1f},
                                        {-0.5f, z - 0.3f}}),
                         i == 0 ? main : accent);
            }
            break;
        default: break;
    }
}

// Must name the same styles as the cases in DrawTop: one left out here gets no top decal, however
// DrawTop would paint it.
bool HasTop(LiveryStyle style) {
    return style == LiveryStyle::Stripes || style == LiveryStyle::Works || style == LiveryStyle::Number ||
           style == LiveryStyle::Chevrons;
}

std::shared_ptr<Texture> Decal(Vec2 metres, const std::function<void(Picture&)>& draw) {
    // Rounded up to whole pixels: 4.2 m gives 1075.2, so 1076.
    const int width = int(std::ceil(metres.x * kPixelsPerMetre)), height = int(std::ceil(metres.y * kPixelsPerMetre));
    return std::make_shared<BitmapTexture>(
        width, height,
        [=] {
            // The callback holds copies of the size and of `draw`, so it doesn't depend on Decal's
            // locals still existing when it runs.
            Picture picture(metres, width, height);
            draw(picture);
            return picture.ToBitmap();
        },
        TextureOptions{.repeats = false});
}

}  // namespace

LiveryDesign LiveryDesign::FromData(const DataNode& data) {
    data.AllowOnly({"style", "colors", "number", "sponsor"});
    LiveryDesign livery;
    data.Read("style", livery.style);
    data.Read("colors", livery.colors);
    data.Read("number", livery.number);
    data.Read("sponsor", livery.sponsor);
    // DrawSide and DrawTop both need a first colour.
    if (livery.colors.empty()) data["colors"].Fail("expected a colour or more");
    return livery;
}

LiveryDecals CarLivery(const LiveryDesign& livery, const CarDesign& car, const Bounds& bounds) {
    if (livery.style == LiveryStyle::None) return {};
    const Vec3 size = bounds.Size();
    LiveryDecals decals;
    for (const bool isLeft : {false, true}) {
        (isLeft ? decals.left : decals.right) = Decal({size.z, size.y}, [=](Picture& picture) {
            // The canvas only borrows `bounds`, from the lambda's own copy, which lasts through
            // the call.
            DrawSide({picture, bounds, isLeft}, livery, car);
        });
    }
    if (HasTop(livery.style)) {
        // Despite its name, `front` holds the view from above: x across, z down.
        decals.front = Decal({size.x, size.z}, [=](Picture& picture) { DrawTop({picture, bounds}, livery, car); });
    }
    return decals;
}

}  // namespace polvera::art
