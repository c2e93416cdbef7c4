/*
 * Paints the key art from back to front: sky, two rows of towers, road, smoke behind the car, the
 * car, smoke in front of it, and speed lines. Later layers cover the loose edges of earlier ones,
 * so the order of calls matters. A single Random passes through the helpers, and therefore one
 * more or one fewer draw from it changes the scatter of what follows. The tilt and shift set at
 * the start apply to the whole picture.
 */
#include "art/pictures/key_art.h"

#include "art/pictures/drawing.h"
#include "art/pictures/poster_car.h"
#include "engine/core/random.h"

// The origin is on the horizon, in the middle. Nothing is blurred, because a blur of this size would hold up a load.
namespace polvera::art {
namespace {

/// From the origin to beyond the corners of the tilted picture.
constexpr Rect kView{{-1400, -560}, {1400, 750}};
// The disc of radius 140 reaches 85 below the horizon, where the road later covers it.
constexpr Vec2 kSun{-330, -55};
constexpr Color kSunlight = Color::Hex(0xFFC670);

void DrawDuskSky(Picture& picture, Random& random) {
    // Ends 2 below the horizon, under the road, so that no gap shows between them.
    const Rect sky{kView.min, {kView.max.x, 2}};
    picture.Fill(Path::Rectangle(sky), Downwards(sky, {Color::Hex(0x120E38), Color::Hex(0x34186A), Color::Hex(0x8E2480),
                                                       Color::Hex(0xF5486A), Color::Hex(0xFFB060)}));
    for (int i = 0; i < 70; ++i) {
        const Vec2 star{random.Range(kView.min.x, kView.max.x), random.Range(kView.min.y, -320)};
        picture.Fill(Path::Circle(star, 1.8f), kWhite.WithAlpha(random.Range(0.15f, 0.7f)));
    }
    // Four discs, of 330, 285, 240 and 195, lie over one another, so the faint glow builds up
    // towards the sun.
    for (float radius = 330; radius > 150; radius -= 45)
        picture.Fill(Path::Circle(kSun, radius), kSunlight.WithAlpha(0.07f));
    const Path sun = Path::Circle(kSun, 140);
    picture.Fill(sun, Downwards(sun.Extent(), {Color::Hex(0xFFF6C8), kSunlight, kHotPink}));
    for (int i = 0; i < 18; ++i) {
        const Vec2 cloud{random.Range(kView.min.x, kView.max.x), random.Range(-360, -120)};
        picture.Fill(Ellipse(cloud, {random.Range(140, 340), random.Range(4, 11)}), Color::Hex(0xFF8C8C, 0.28f));
    }
}

/// A row of towers, which sinks where the sun sets.
void DrawSkyline(Picture& picture, Random& random, float tallest, Color wall, float litShare) {
    Path windows;
    for (float left = kView.min.x; left < kView.max.x;) {
        // A multiple of 13, the step between windows, so that the columns fit: a tower 52 wide has
        // three, at 8, 21 and 34.
        const float width = std::round(random.Range(4, 8)) * 13;
        // Up is negative. The last factor is 0.3 beside the sun and reaches 1 at 520 units from
        // it.
        const float top = -tallest * random.Range(0.35f, 1) * Lerp(0.3f, 1, std::abs(left + 40 - kSun.x) / 520);
        picture.Fill(Path::Rectangle({{left, top}, {left + width + 1, 2}}), wall);
        if (random.Chance(0.5f))
            picture.Fill(Path::Rectangle({{left + 12, top - 14}, {left + width - 16, top + 1}}), wall);
        if (random.Chance(0.3f)) picture.Stroke(Path::Line({left + 26, top}, {left + 26, top * 1.25f}), wall, 3);
        for (float y = top + 12; y < -14; y += 16) {
            for (float x = left + 8; x < left + width - 10; x += 13) {
                if (random.Chance(litShare)) windows.Append(Path::Rectangle({{x, y}, {x + 7, y + 7}}));
            }
        }
        left += width;
    }
    picture.Fill(windows, kSunlight.WithAlpha(0.8f));
}

/// A stretch of a line that follows the bend. `lane` is 0 at the outer kerb and 1 under the viewer.
Path AlongTheBend(float lane, float width, float from, float to) {
    const auto at = [](float across, float x) {
        // The curve is lowest on the screen at x = -500. At x = 75 the square is 25, which lifts
        // lane 0 by 2.5, to 37.5, and lane 1 by 27.5, to 632.5: lines near the viewer bend more.
        return Vec2(x, 40 + across * 620 - (0.1f + across) * Square((x + 500) / 115));
    };
    std::vector<Vec2> edge;
    for (int i = 0; i <= 16; ++i) edge.push_back(at(lane, Lerp(from, to, float(i) / 16)));
    // The way back is offset by a sine that is 0 at both ends, so the streak tapers to points.
    // `width` is a share of the lane scale: 0.01 is at most 6.2 units.
    for (int i = 16; i >= 0; --i)
        edge.push_back(at(lane + width * std::sin(kPi * float(i) / 16), Lerp(from, to, float(i) / 16)));
    return Path::Polygon(edge);
}

void DrawWetRoad(Picture& picture, Random& random) {
    const Rect road{{kView.min.x, 0}, kView.max};
    picture.Fill(Path::Rectangle(road), Downwards(road, {Color::Hex(0x6A2A6C), Color::Hex(0x30194E),
                                                         Color::Hex(0x1A1234), Color::Hex(0x0B0A1C)}));
    // Steps that grow by 9% pack the glints towards the horizon. Stopping short of 340 keeps their
    // opacity above 0.
    for (float y = 50; y < 330; y *= 1.09f) {
        const Vec2 glint{kSun.x - y * 0.4f + random.Range(-70, 70), y};
        picture.Fill(Ellipse(glint, {random.Range(120, 330), y * 0.025f}), Color::Hex(0xFF8A64, 0.55f * (1 - y / 340)));
    }
    const Color streaks[] = {kHotPink, Color::Hex(0x8C6CFF), Color::Hex(0x58D4FF), Color::Hex(0x8C6CFF), kBlack};
    for (int i = 0; i < 70; ++i) {
        const float lane = random.Range(0.04f, 1), from = random.Range(-2000, 1200),
                    width = random.Range(0.003f, 0.016f);
        const Color color = streaks[i % 5].WithAlpha(random.Range(0.1f, 0.4f));
        picture.Fill(AlongTheBend(lane, width, from, from + random.Range(400, 1100)), color);
    }

    const Rect barrier{{kView.min.x, -4}, {kView.max.x, 36}};
    picture.Fill(Path::Rectangle(barrier), Color::Hex(0x241444));
    for (float x = kView.min.x; x < kView.max.x; x += 70) {
        picture.Fill(Path::Parse("M14 5H38L24 16L38 27H14L0 16Z").Moved({x, 0}), kHotPink.WithAlpha(0.75f));
    }
    picture.Stroke(Path::Line(barrier.min, {barrier.max.x, barrier.min.y}), Color::Hex(0xFF9C7C), 3);
}

struct Plume {
    Vec2 from, to;
    float firstRadius, lastRadius;
    int puffs;
    Color light, shade;
};

/// Billows that grow as they leave the tyre. Each is a cluster of balls, shaded as one.
void DrawPlume(Picture& picture, Random& random, const Plume& plume) {
    // Runs from the far end to the tyre, so that fresh smoke lies on top. Both ends count: 10
    // puffs make 11 billows. `puffs` must not be 0, since it divides.
    for (int i = plume.puffs; i >= 0; --i) {
        const float along = float(i) / float(plume.puffs);
        const float radius = Lerp(plume.firstRadius, plume.lastRadius, along) * random.Range(0.75f, 1.1f);
        // The partly squared share crowds the billows near the tyre: at 0.5 along, one is 0.5 *
        // 0.7 = 0.35 of the way.
        const Vec2 center =
            Lerp(plume.from, plume.to, along * (0.4f + 0.6f * along)) + Vec2(random.InsideUnitSphere()) * radius * 0.6f;
        Path billow = Path::Circle(center, radius * 0.8f);
        for (float angle = random.Range(0, 50); angle < 360; angle += 52) {
            // Kept in one path, so that a single gradient runs across the cluster.
            billow.Append(Path::Circle(Around(center, radius * 0.68f, angle), radius * random.Range(0.3f, 0.52f)));
        }
        const Color light = Lerp(plume.light, plume.shade, along * 0.35f);
        picture.Fill(billow, Brush::Linear(center - radius * Vec2(0.5f, 1), center + radius * Vec2(0.3f, 0.8f),
                                           {{0, light},
                                            {0.55f, Lerp(light, plume.shade, 0.65f).WithAlpha(0.9f)},
                                            {1, plume.shade.WithAlpha(0)}}));
    }
}

void DrawSpeedLines(Picture& picture, Random& random) {
    for (int i = 0; i < 36; ++i) {
        // Odd and even lines go to opposite sides and start at least 720 from the focus, which
        // leaves the middle clear.
        const float angle = random.Range(72, 112) * (i % 2 ? 1.0f : -1.0f), start = random.Range(720, 1150);
        const Vec2 focus(0, 150);
        picture.Fill(Path::Polygon({Around(focus, start, angle), Around(focus, 1600, angle - 0.16f),
                                    Around(focus, 1600, angle + 0.16f)}),
                     kWhite.WithAlpha(random.Range(0.08f, 0.3f)));
    }
}

}  // namespace

void DrawKeyArt(Picture& picture) {
    Random random(3);
    // Moves the origin to the horizon before turning, so the tilt is about that point.
    picture.Translate({kKeyArtSize.x / 2, 436}).Rotate(-4);
    DrawDuskSky(picture, random);
    DrawSkyline(picture, random, 330, Color::Hex(0x8C2C78), 0);
    DrawSkyline(picture, random, 230, Color::Hex(0x3A1A5C), 0.22f);
    DrawWetRoad(picture, random);
    DrawPlume(picture, random, {{330, -10}, {1200, -130}, 140, 230, 10, Color::Hex(0xFFC0B0), Color::Hex(0x6C3C9C)});
    DrawPlume(picture, random, {{500, 130}, {1330, 70}, 105, 180, 11, Color::Hex(0xFFE8E4), Color::Hex(0x7C5CBC)});
    picture.Save().Translate({60, -10});
    DrawPosterCar(picture);
    picture.Restore();
    // Starts near the foot of the rear wheel that shows, so it has to come after the car.
    DrawPlume(picture, random, {{455, 262}, {1000, 190}, 22, 110, 14, kWhite, Color::Hex(0x9C84D8)});
    DrawSpeedLines(picture, random);
}

}  // namespace polvera::art
