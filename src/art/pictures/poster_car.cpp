/*
 * Draws the car from flat outlines. Flank, Nose and Deck send theirs through LaidOn, which cuts
 * them into short pieces, then OnBody, which gives the body its curves, and at last InPerspective,
 * which yields picture units. The wheels, the wing and the ground shadow skip OnBody and are
 * projected directly. Nothing sorts by depth: what hides what depends on the order of the calls,
 * from the far side to the near one.
 */
#include "art/pictures/poster_car.h"

#include "art/pictures/drawing.h"

// The car's panels are drawn flat, in centimetres, and then laid on a simple body that is seen in perspective.
// A point of the car is x back from the nose, y up, and z out towards the side that shows.
namespace polvera::art {
namespace {

// The flank lies at kHalfWidth and the nose at kNose. Both therefore map their shared edge through
// OnBody(kNose, height, kHalfWidth), and they meet without a gap.
constexpr float kNose = 20, kHalfWidth = 90;
constexpr Color kCarGlass = Color::Hex(0x150F33);
constexpr Color kSunGlint = Color::Hex(0xFFD9A8);
constexpr Color kLampBlue = Color::Hex(0xA8ECFF);

// The point (215, 106, 0) lands on the origin. Depth has to stay above 0, which holds around the
// car: the near corner of the nose is about 452 away, for 4.2 units to the centimetre, and the far
// corner of the tail about 884, for 2.1.
Vec2 InPerspective(Vec3 point) {
    constexpr float kYaw = Radians(39), kDistance = 660, kEyeHeight = 106, kFocalLength = 1900, kMiddle = 215;
    const float back = point.x - kMiddle;
    const float depth = kDistance + back * std::cos(kYaw) - point.z * std::sin(kYaw);
    return Vec2(back * std::sin(kYaw) + point.z * std::cos(kYaw), kEyeHeight - point.y) * kFocalLength / depth;
}

/// The body bulges forwards and upwards between its sides, and narrows towards the roof and the nose.
Vec2 OnBody(float back, float height, float across) {
    // 1 along the car's middle and 0 at its sides, 90 out.
    const float bulge = 1 - Square(across / kHalfWidth);
    // Above 84 the width shrinks by 0.0068 for each centimetre: at 119 it is 1 - 35 * 0.0068 =
    // 0.76 of the full width. The nose loses 7%, and this fades to nothing at 70 back.
    const float narrowing = 1 - std::max(0.0f, height - 84) * 0.0068f - 0.07f * Square(InverseLerp(70, kNose, back));
    return InPerspective({back - 15 * bulge, height * (1 + 0.06f * bulge), across * narrowing});
}

/// The path in short straight pieces, so that it bends with the surface that it is laid on.
Path LaidOn(const Path& flat, const std::function<Vec2(Vec2)>& surface) {
    constexpr int kPieces = 12;
    Path pieces;
    for (const auto& [verb, to, first, second] : flat.Steps()) {
        if (verb == Path::Verb::Move) {
            pieces.MoveTo(to);
            continue;
        }
        // The surface is applied at the very end, so the pen is still in flat coordinates here,
        // like the points it is mixed with.
        const Vec2 from = pieces.Pen();
        for (int i = 1; i <= kPieces; ++i) {
            const float t = float(i) / kPieces, s = 1 - t;
            // A cubic Bézier curve, with `first` and `second` as its control points.
            const Vec2 onCurve = s * s * s * from + 3 * s * t * (s * first + t * second) + t * t * t * to;
            // Straight lines are cut up too. With their ends alone mapped, they would run straight
            // across the bulge.
            pieces.LineTo(verb == Path::Verb::Curve ? onCurve : Lerp(from, to, t));
        }
    }
    return pieces.Mapped(surface);
}

/// Back and up.
Path Flank(const Path& flat) {
    // At kHalfWidth the bulge is 0, so the flank curves only through the narrowing.
    return LaidOn(flat, [](Vec2 at) { return OnBody(at.x, at.y, kHalfWidth); });
}
Path Flank(std::string_view data) {
    return Flank(Path::Parse(data));
}

/// Across and up.
Path Nose(std::string_view data, float side = 1) {
    // A `side` of -1 mirrors the outline, so that one lamp can serve for both.
    return LaidOn(Path::Parse(data), [side](Vec2 at) { return OnBody(kNose, at.y, at.x * side); });
}

/// Back and across: bonnet, windscreen and roof.
Path Deck(std::string_view data) {
    return LaidOn(Path::Parse(data), [](Vec2 at) {
        // The height goes from 62 at the nose to 84 at 150, where the flank's outline has its
        // corners too, so the two edges meet. The windscreen adds 35 up to 212, and the roof 5
        // more up to 250. A change here needs the same change in DrawPosterFlank.
        const float bonnet = 22 * std::sin(InverseLerp(kNose, 150, at.x) * kPi / 2);
        const float cabin = 35 * InverseLerp(150, 212, at.x) + 5 * std::sin(InverseLerp(212, 250, at.x) * kPi / 2);
        return OnBody(at.x, 62 + bonnet + cabin, at.y);
    });
}

void PaintPanel(Picture& picture, const Path& panel, const std::vector<Color>& colors) {
    const Brush paint = Downwards(panel.Extent(), colors);
    // The stroke in the panel's own paint closes hairline gaps to its neighbours.
    picture.Fill(panel, paint).Stroke(panel, paint, 1.5f, LineEnds::Round);
}

void DrawPosterWheel(Picture& picture, float back, float side, float steering) {
    constexpr float kRadius = 32.5f, kTread = 26;
    // `rolling` is the way the wheel points and `axle` is square to it, towards the side that
    // shows. Without steering they are (1, 0, 0) and (0, 0, 1).
    const Vec3 rolling(std::cos(Radians(steering)), 0, -std::sin(Radians(steering))), axle(-rolling.z, 0, rolling.x);
    const auto on = [&](const Path& flat, float depth) {
        return flat.Mapped([&](Vec2 at) {
            // The hub is at the flat origin and y runs down, so y = 32.5 touches the ground.
            // `depth` goes inwards from the outer face. The 0.07 leans the wheel: its top sits 2.3
            // further in, and its foot as much further out.
            return InPerspective(Vec3(back, kRadius - at.y, side) + rolling * at.x - axle * (depth - at.y * 0.07f));
        });
    };
    const auto ring = [&](float radius, float depth) { return on(Path::Circle(Vec2(0), radius), depth); };
    const Rect extent = ring(kRadius, 0).Extent();
    // The tread is a stack of discs from the inside out, where each new one leaves a sliver of the
    // last in view. Those at 21, 14 and 7 are darker and read as grooves.
    for (int depth = int(kTread); depth > 0; --depth) {
        picture.Fill(ring(kRadius, float(depth)), Color::Hex(depth % 7 == 0 ? 0x0A0716 : 0x241C3A));
    }
    // On the far side the tread is enough, as the wheel's face is turned away.
    if (side < 0) return;
    picture.Fill(ring(kRadius - 0.6f, 0), Downwards(extent, {Color::Hex(0x40365E), Color::Hex(0x151026)}));
    picture.Fill(ring(25, 0), kInk).Fill(ring(17, 3), Color::Hex(0x3C3858));
    const Brush bronze = Downwards(extent, {Lighter(kGold, 0.7f), kGold, Color::Hex(0xB8580E)});
    for (float angle = 12; angle < 360; angle += 60) {
        // A faint fan beside each of the six spokes suggests that the wheel is spinning.
        const Path smear = Path::Arc(Vec2(0), 24, angle, angle + 30).LineTo(Vec2(0)).Close();
        const Path spoke = Path::Polygon({Around({}, 4, angle - 50), Around({}, 24, angle - 6),
                                          Around({}, 24, angle + 6), Around({}, 4, angle + 50)});
        picture.Fill(on(smear, 0.5f), kGold.WithAlpha(0.22f)).Fill(on(spoke, 0), bronze);
    }
    // Stroke widths are in picture units, so this one is taken from the projected height to keep
    // in scale with the wheel.
    picture.Stroke(ring(24.5f, 0), bronze, extent.Height() * 0.03f).Fill(ring(6, 0), bronze).Fill(ring(3, 0), kInk);
}

void DrawPosterWing(Picture& picture) {
    const auto plate = [](std::string_view data, float side) {
        // The plates are flat and straight-edged, and straight lines stay straight in perspective,
        // so they need no LaidOn.
        return Path::Parse(data).Mapped([side](Vec2 at) { return InPerspective({at, side}); });
    };
    picture.Fill(plate("M392 86H406L420 119H411Z", 55), kInk);
    picture.Fill(Path::Polygon({InPerspective({394, 117, 90}), InPerspective({430, 125, 90}),
                                InPerspective({430, 125, -90}), InPerspective({394, 117, -90})}),
                 Color::Hex(0x2A1E4C));
    PaintPanel(picture, plate("M388 111L428 109L440 131L398 125Z", 90), {kWhite, Color::Hex(0xB4A8E4)});
}

void DrawPosterDriver(Picture& picture, Vec2 head) {
    // The driver is drawn face on in picture units around `head`; only that point has been
    // projected.
    const Path helmet = Path::Parse("M-29 0C-30 -40 32 -40 32 0Q32 18 22 27L-14 33Q-30 26 -29 0Z").Moved(head);
    picture.Fill(Ellipse(head + Vec2(8, 58), {56, 34}), Color::Hex(0x30245C));
    picture.Fill(helmet, Downwards(helmet.Extent(), {Color::Hex(0xC8B4EC), Color::Hex(0x463884)}));
    picture.Fill(Path::Parse("M-27 -9Q-4 -14 20 -6Q22 6 12 11Q-10 16 -26 10Z").Moved(head), kCarGlass);
    picture.Stroke(Path::Parse("M-21 -4Q-12 -7 -2 -6").Moved(head), kSunGlint.WithAlpha(0.8f), 3, LineEnds::Round);
    picture.Stroke(Ellipse(head + Vec2(-34, 66), {36, 34}), Color::Hex(0x564898), 7);
}

void DrawPosterDeck(Picture& picture) {
    PaintPanel(picture, Deck("M208 -90H250V90H208Z"), {kSunGlint, kHotPink});
    PaintPanel(picture, Deck("M150 -90H212V90H150Z"), {kHotPink, Darker(kHotPink, 0.3f)});
    const Path screen = Deck("M151 -85H208V85H151Z");
    // Until Restore, the clip cuts the driver, the reflections and the strip at the top to the
    // glass.
    picture.Save().Clip(screen).Fill(Downwards(screen.Extent(), {Color::Hex(0x4A2C80), kCarGlass, kCarGlass}));
    DrawPosterDriver(picture, InPerspective({222, 103, 2}));
    picture.Fill(Deck("M150 -60L212 -30V10L150 -28ZM150 -20L212 18V28L150 -12Z"), Color::Hex(0xFFB0C8, 0.2f));
    picture.Fill(Deck("M197 -90H212V90H197Z"), Color::Hex(0xE4DEFF)).Restore();

    // Comes after the windscreen, so that the bonnet's rear edge covers the foot of the glass.
    PaintPanel(picture, Deck("M20 -90H150V90H20Z"), {Color::Hex(0xFFB09C), Color::Hex(0xFF5580), kHotPink});
    picture.Fill(Deck("M20 -22H150V-4H20ZM20 4H150V22H20Z"), Color::Hex(0xFFF2F4));
    picture.Fill(Deck("M58 36H66V58H58ZM73 36H81V60H73ZM88 36H96V62H88Z"), Darker(kHotPink, 0.95f));
    picture.Stroke(Deck("M26 68L146 76M26 -68L146 -76"), Darker(kHotPink, 0.5f), 2);
}

void DrawPosterFlank(Picture& picture) {
    // The arches are centred on 93 and 337, where the wheels stand. Their curves peak at 34 + 0.75
    // * 50 = 71.5, which clears a wheel 65 high by 6.5.
    const Path body = Flank(
        "M20 12V62C60 73 100 84 150 84L212 119C235 126 275 125 300 118L372 92L420 91L426 60L418 22L376 15"
        "V34C376 84 298 84 298 34V13H132V34C132 84 54 84 54 34V12Z");
    picture.Fill(Flank("M50 12V66L90 76H380V14Z"), Color::Hex(0x07040F));
    // The rear wheel goes between the dark of the arches and the body, which then overlaps it. The
    // steered front wheel stands further out and is drawn over the body below.
    DrawPosterWheel(picture, 337, 91, 0);
    PaintPanel(picture, body, {Color::Hex(0xFF7C94), kHotPink, Color::Hex(0xD81464), Color::Hex(0x70104E)});
    picture.Save().Clip(body);
    picture.Fill(Flank("M20 50Q200 60 430 66V50Q200 36 20 40Z"), kInk.WithAlpha(0.17f));
    picture.Fill(Flank("M20 58C60 68 100 76 150 76L430 83V92L150 86H20Z"), kSunGlint.WithAlpha(0.3f));
    PaintPanel(picture, Flank("M232 20L276 84H318L274 20ZM216 20L260 84H268L224 20Z"), {kWhite, Color::Hex(0xB8A0DC)});
    picture.Fill(Flank("M274 20L318 84L430 90V10Z"), Color::Hex(0x261650));
    picture.Stroke(Flank("M274 20L318 84"), kGold, 7);
    // Letters run down and the panel's y runs up, so the text is fitted below zero and flipped:
    // -66 to -32 becomes 32 to 66.
    picture.Fill(Flank(TextPath("03").FittedInto({{162, -66}, {218, -32}}).Scaled({1, -1})), kWhite);
    picture.Stroke(Flank("M152 82Q142 50 150 24H262Q280 50 276 86"), kInk.WithAlpha(0.45f), 2);
    picture.Fill(Flank("M402 72H430V82H398Z"), Color::Hex(0xFF4438)).Restore();

    const Path windows = Flank("M164 86L216 115C238 121 272 120 296 114L340 95Q320 88 290 88Z");
    PaintPanel(picture, windows, {Color::Hex(0x5A3490), kCarGlass, kCarGlass});
    picture.Stroke(Flank("M278 88L272 118"), kInk, 9).Stroke(windows, kInk, 3, LineEnds::Round);
    picture.Stroke(Flank("M20 62C60 73 100 84 150 84L212 119C235 126 275 125 300 118L372 92L420 91"), kSunGlint, 3,
                   LineEnds::Round);
    picture.Fill(Flank("M130 9H300V20H134Z"), kInk).Stroke(Flank("M132 10H298"), kLampBlue, 3);
    picture.Stroke(Flank("M132 13V34C132 84 54 84 54 34V12M376 15V34C376 84 298 84 298 34V13"), kInk, 11,
                   LineEnds::Round);
    DrawPosterWheel(picture, 93, 97, 13);
    // Only the anchor is projected; the shape itself is in picture units.
    Emboss(picture, Path::Parse("M0 4Q0 -18 30 -18Q54 -18 52 2Q36 14 0 10Z").Moved(InPerspective({172, 89, 92})),
           kHotPink, 2.5f);
}

void DrawPosterNose(Picture& picture) {
    PaintPanel(picture, Nose("M-90 12V62H90V12Z"), {kHotPink, Color::Hex(0xC8125E), Color::Hex(0x66104C)});
    picture.Fill(Nose("M-22 62V54H-4V62ZM4 62V54H22V62Z"), Color::Hex(0xE4D4F0));
    picture.Fill(Nose("M-36 39H36L50 15H-50ZM-40 54H40L36 48H-36Z"), kInk);
    picture.Stroke(Nose("M-30 33H30M-32 28H32M-34 23H34"), Color::Hex(0x565080), 4);
    picture.Stroke(Nose("M-90 62H90"), kSunGlint.WithAlpha(0.8f), 2.5f);
    for (const float side : {-1.0f, 1.0f}) {
        picture.Fill(Nose("M36 48L42 57L88 60L87 47L56 44ZM56 34L84 37V17H64Z", side), kInk);
        const Path lamp = Nose("M44 53L84 56L83 50L56 48Z", side);
        // Measured after projection, so the glow and the streak of light stay flat on the picture.
        const Vec2 center = lamp.Extent().Center();
        picture.Fill(Path::Circle(center, 120), Halo(center, 120, kLampBlue.WithAlpha(0.6f)));
        picture.Stroke(lamp, kLampBlue, 5, LineEnds::Round).Fill(lamp, kWhite);
        picture.Fill(Ellipse(center, {190, 3}), Halo(center, 190, kWhite));
        picture.Stroke(Nose("M64 30L80 32", side), kGold, 6, LineEnds::Round);
    }
    picture.Fill(Nose("M-94 8V13H94V8Z").Append(Flank("M20 13H54V8H20Z")), kInk)
        .Stroke(Nose("M-94 8H92"), Color::Hex(0x6C60A8), 2.5f);
}

}  // namespace

void DrawPosterCar(Picture& picture) {
    // Fifteen footprints, each 3 wider all round than the last, add up to a soft edge without a
    // blur. Where they all overlap, the opacity is 1 - 0.87^15, or about 0.88.
    for (float spread = 0; spread < 44; spread += 3) {
        const Path footprint = Path::Rectangle({Vec2(22, -78) - spread, Vec2(410, 80) + spread}, 30 + spread);
        picture.Fill(footprint.Mapped([](Vec2 at) {
            return InPerspective({at.x, 0, at.y});
        }),
                     Color::Hex(0x07040F, 0.13f));
    }
    // The far front wheel comes first, so that the body hides what lies behind it.
    DrawPosterWheel(picture, 93, -66, 13);
    DrawPosterWing(picture);
    DrawPosterDeck(picture);
    DrawPosterFlank(picture);
    DrawPosterNose(picture);
}

}  // namespace polvera::art
