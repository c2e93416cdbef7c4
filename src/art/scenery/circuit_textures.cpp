/*
 * Paints the circuit's textures: worn road paint, a tyre wall, sponsor banners and an animated
 * crowd. Three are formulas evaluated by GeneratedTexture, and the banners are a drawn picture
 * cached under a name. Variation comes from hashes of whole cell numbers, so a sheet comes out the
 * same whenever it is generated.
 */
#include "art/scenery/circuit_textures.h"

#include "art/noise.h"
#include "art/picture/lettering.h"
#include "art/picture/picture.h"
#include "art/texture/generate.h"
#include "engine/core/resources.h"

namespace polvera::art {
namespace {

struct Sponsor {
    const char* name;
    Color background, lettering;
};

constexpr Sponsor kSponsors[kSponsorCount] = {
    {"VOLTARA", Color::Hex(0xE8262B), kWhite},
    {"NIXO OIL", Color::Hex(0x14213D), Color::Hex(0xFFC533)},
    {"KARVEN TYRES", Color::Hex(0xFFD21F), Color::Hex(0x111111)},
    {"SOLENA", Color::Hex(0x1C9BE0), kWhite},
    {"BRAKKO", Color::Hex(0x1B1B1F), Color::Hex(0xFF5A1F)},
    {"ZENTRA COLA", kWhite, Color::Hex(0xD8102A)},
};

Color WornPaint(Vec2 uv) {
    if (uv.x < 1.0f / 32) return kWhite;  // kept whole, for paint that shows no wear
    // The grain's 32 by 256 cells match the sheet's texels. Only alpha changes below, so blended
    // edges stay white and do not turn grey.
    const float wear = FractalNoise(uv * Vec2(2, 16), 3, 41, 2) + 0.25f * Hash(int(uv.x * 32), int(uv.y * 256), 43);
    return kWhite.WithAlpha(wear > 0.8f ? 0 : 1);
}

Color TyreWall(Vec2 uv) {
    // The belt strapped round the top of the stacks, in red and white panels.
    if (uv.y > 0.78f) {
        const bool isRed = Wrap(uv.x * 0.5f, 1) < 0.5f;
        const float edge = uv.y > 0.97f || uv.y < 0.8f ? 0.7f : 1;
        return (isRed ? Color::Hex(0xC9231F) : Color::Hex(0xEDEBE4)) * Color{edge, edge, edge};
    }
    const float round = std::sin(Wrap(uv.x, 1) * kPi);
    // Four tyres to a repeat of v, with a dark groove where two meet. At 0.02 of a tyre the term
    // is 0.96 - 0.88 = 0.08, past 0.06 and fully dark; at its middle it is negative and adds
    // nothing.
    const float gap = SmoothStep(0.0f, 0.06f, std::abs(Wrap(uv.y * 4, 1) - 0.5f) * 2 - 0.88f);
    const float shade = (0.35f + 0.65f * round) * (1 - 0.8f * gap) * (0.9f + 0.2f * Hash(int(uv.y * 4), 0, 3));
    return Color::Hex(0x2A2A2E) * Color{shade, shade, shade};
}

Bitmap PaintSponsors(int width, int rowHeight) {
    const int rows = kSponsorCount + 1;
    Picture picture({800, 100.0f * float(rows)}, width, rowHeight * rows);
    // Covers the whole sheet first; the last row gets no band, so this grey is what remains there.
    picture.Fill(Color::Hex(0x3A3D44));
    for (int row = 0; row < kSponsorCount; ++row) {
        const Sponsor& sponsor = kSponsors[row];
        const Rect band{{0, 100.0f * float(row)}, {800, 100.0f * float(row + 1)}};
        picture.Fill(Path::Rectangle(band), sponsor.background);
        const Rect stripe{{0, band.max.y - 12}, {800, band.max.y - 6}};
        picture.Fill(Path::Rectangle(stripe), sponsor.lettering);
        // In row 0 the name is fitted between y = 16 and 78, clear of the stripe from 88 to 94.
        const Path name = TextPath(sponsor.name, {.letterSpacing = 0.05f})
                              .FittedInto({band.min + Vec2(60, 16), band.max - Vec2(60, 22)});
        picture.Fill(name, sponsor.lettering);
    }
    return picture.ToBitmap();
}

Color Crowd(Vec2 uv) {
    // The same 24 people in each of the frames stacked up the sheet, each a cell 1/24 wide: a shirt and a head over
    // it. Stepping through the frames, each bobs, sways and now and then throws up both arms, in a time of their own.
    const int frame = int(uv.y * kCrowdFrames), person = int(uv.x * 24);
    const Vec2 cell{Wrap(uv.x * 24, 1), Wrap(uv.y * kCrowdFrames, 1)};
    // A person's offset is fixed by the hash: with 0.6 it is int(2.4) = 2, so frame 3 shows pose
    // (3 + 2) % 4 = 1.
    const int pose = (frame + int(Hash(person, 0, 59) * kCrowdFrames)) % kCrowdFrames;
    // One entry to a pose, so these tables and kCrowdFrames must change together. Pose 2, the one
    // with raised arms, has no sway, which keeps the arms within 0.99 of the cell.
    constexpr float kBob[] = {0, 0.035f, 0.07f, 0.035f}, kSway[] = {0, 0.05f, 0, -0.05f};
    const float bob = kBob[pose], lean = (Hash(person, 0, 61) - 0.5f) * 0.2f + kSway[pose];
    const bool isHead = Distance(cell, Vec2(0.5f + lean, 0.72f + bob)) < 0.16f;
    const bool isBody = std::abs(cell.x - 0.5f - lean * 0.5f) < 0.3f && cell.y < 0.56f + bob && cell.y > 0.05f;
    const bool cheers = pose == 2 && Hash(person, 0, 63) < 0.5f;
    const bool isArm =
        cheers && std::abs(std::abs(cell.x - 0.5f - lean) - 0.33f) < 0.06f && cell.y > 0.4f + bob && cell.y < 0.97f;
    // The hash depends on the person alone, so an empty place stays empty in all the frames.
    if (Hash(person, 0, 67) < 0.12f || (!isHead && !isBody && !isArm)) return kClear;
    const Color skin = Lerp(Color::Hex(0x8D5A3B), Color::Hex(0xF0C8A0), Hash(person, 0, 71));
    if (isHead || (isArm && !isBody && cell.y > 0.85f)) return skin;
    constexpr Color kShirts[] = {Color::Hex(0xE8262B), Color::Hex(0xF5F5F0), Color::Hex(0x1C9BE0),
                                 Color::Hex(0xFFD21F), Color::Hex(0x2E3A59), Color::Hex(0x3FAF5A),
                                 Color::Hex(0xFF7A1F), Color::Hex(0x8C4FD8)};
    // The remainder keeps the index in range even if the hash gave exactly 1.
    const Color shirt = kShirts[int(Hash(person, 0, 73) * 8) % 8];
    return shirt * Color{0.8f + 0.2f * cell.y, 0.8f + 0.2f * cell.y, 0.8f + 0.2f * cell.y};
}

}  // namespace

std::shared_ptr<Texture> WornPaintTexture() {
    return GeneratedTexture("Worn Paint", 32, 256, WornPaint);
}

std::shared_ptr<Texture> TyreWallTexture() {
    return GeneratedTexture("Tyre Wall", 64, 128, TyreWall);
}

std::shared_ptr<Texture> SponsorTexture() {
    static constexpr int kWidth = 1024, kRowHeight = 128;
    return Resources::Shared<BitmapTexture>("Textures/Sponsors", [] {
        return std::make_shared<BitmapTexture>(kWidth, kRowHeight * (kSponsorCount + 1),
                                               [] { return PaintSponsors(kWidth, kRowHeight); });
    });
}

std::shared_ptr<Texture> CrowdTexture() {
    return GeneratedTexture("Crowd", 384, 256, Crowd);
}

}  // namespace polvera::art
