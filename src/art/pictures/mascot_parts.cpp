/*
 * Draws the mascot in separate layers that line up because they share coordinates. HelmetShell
 * both shapes the helmet and clips the markings of the body layer, which leaves the shell itself
 * to the helmet's picture. The eyes and the eyelids read the same positions, so one can replace
 * the other in place. Within a layer, later calls cover earlier ones.
 */
#include "art/pictures/mascot_parts.h"

#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

constexpr Color kSmokeShade = Color::Hex(0xB4B4E4);
constexpr float kMascotLine = 1.3f;
constexpr Vec2 kEyes[] = {{44, 42}, {61, 42}};

Path HelmetShell() {
    return Path::Parse("M15 38C15 16 30 5 47 5C66 5 79 17 79 38C79 48 78 58 72 64Q50 72 24 64C17 58 15 48 15 38Z");
}

/// Balls of smoke, each as x, y and radius, from back to front.
void DrawPuffs(Picture& picture, std::initializer_list<Vec3> puffs) {
    // The ink is laid for the whole group first, so that the balls merge into one cloud with a
    // single outline around it.
    for (const Vec3& puff : puffs) picture.Fill(Path::Circle(Vec2(puff), puff.z + kMascotLine), kInk);
    for (const Vec3& puff : puffs) {
        // The light sits up and to the left, 0.46 radii from the middle. The ball's far side is
        // then 1.46 radii from it, just within the brush's 1.5, and so gets nearly the full shade.
        const Vec2 lit = Vec2(puff) - puff.z * Vec2(0.1f, 0.45f);
        picture.Fill(Path::Circle(Vec2(puff), puff.z),
                     Brush::Radial(lit, puff.z * 1.5f, {{0.5f, kWhite}, {1, kSmokeShade}}));
    }
}

void DrawMascotFace(Picture& picture) {
    const Path opening = Path::Parse("M27 38Q27 29 37 28.5H67Q75 29 75 38C76 56 70 66 52 66C34 66 26 56 27 38Z");
    // Half of the 4 units stays visible once the opening is filled.
    picture.Stroke(opening, kInk, 4, LineEnds::Round);
    picture.Fill(opening,
                 Downwards(opening.Extent(), {kSmokeShade, kWhite, kWhite, kWhite, Lighter(kSmokeShade, 0.5f)}));
    for (const Vec2& cheek : {Vec2(35.5f, 52), Vec2(68.5f, 52)}) {
        picture.Fill(Path::Circle(cheek, 6), Halo(cheek, 6, kHotPink.WithAlpha(0.6f)));
    }
    const Path mouth = Path::Parse("M43 52Q53 54 63 51C62 65 45 66 43 52Z");
    // The clip keeps the tongue and the teeth inside the mouth. Its outline waits until after
    // Restore, as the clip would cut away the outer half.
    picture.Fill(mouth, Color::Hex(0x5A0E30)).Save().Clip(mouth);
    picture.Fill(Ellipse({53, 63}, {6.5f, 4.5f}), Lighter(kHotPink, 0.3f));
    picture.Fill(Path::Parse("M43 50H63V53.5Q53 57 43 54.5Z"), kWhite)
        .Restore()
        .Stroke(mouth, kInk, 1.2f, LineEnds::Round);
}

void DrawRaisedVisor(Picture& picture) {
    const Path visor = Path::Parse("M20 30Q24 19 36 17Q58 13 76 18Q82 22 82 29Q52 23 24 35Z");
    Emboss(picture, visor, Color::Hex(0x2FB4FF), kMascotLine);
    picture.Save()
        .Clip(visor)
        .Fill(Path::Parse("M58 12H67L60 32H51ZM70 12H73L66 32H63Z"), kWhite.WithAlpha(0.6f))
        .Restore();
    Emboss(picture, Path::Circle({22.5f, 33}, 3.6f), kGold, 1.1f);
}

}  // namespace

void DrawMascotHelmet(Picture& picture) {
    Outline(picture, HelmetShell(), kMascotLine);
    picture.Fill(HelmetShell(), Brush::Radial({44, 20}, 56, {{0.4f, kWhite}, {1, Color::Hex(0x85809C)}}));
}

void DrawMascotBody(Picture& picture) {
    // The stripes and the chequers run past the shell's edge, and the clip trims them.
    picture.Save().Clip(HelmetShell());
    picture.Fill(Path::Parse("M40 4Q50 8 50 22H55Q55 8 46 4ZM49 4Q58 8 58 22H63Q63 8 55 4Z"), kWhite);
    picture.Fill(Chequers({{14, 42}, {28, 52.5f}}, 4, 3), kWhite.WithAlpha(0.9f)).Restore();
    picture.Stroke(Path::Arc({47, 37}, 28.5f, -48, -18), kWhite.WithAlpha(0.65f), 2, LineEnds::Round);

    DrawPuffs(picture, {{6.5f, 90, 2.8f}});
    DrawPuffs(picture, {{17, 86, 6},
                        {25, 74, 8.5f},
                        {68, 74, 8},
                        {29, 85, 9.5f},
                        {60, 84, 10},
                        {45, 86, 11},
                        {38, 75, 10},
                        {54, 75, 10}});
    const Path scarf = Path::Parse("M25 63Q50 70 72 62Q75 66 71 70Q50 79 26 71Q22 67 25 63Z");
    // The tail goes under the band, which hides the end where they join.
    Emboss(picture, Path::Parse("M27 66C20 58 12 66 3 58C4 68 10 71 16 70L10 77C18 78 24 74 28 70Z"),
           Darker(kGold, 0.2f), kMascotLine);
    Emboss(picture, scarf, kGold, kMascotLine);
    // The face covers the scarf's upper edge, and the visor then covers the top of the face.
    // Swapping these calls would put the scarf over the chin.
    DrawMascotFace(picture);
    DrawRaisedVisor(picture);
}

void DrawMascotEyes(Picture& picture) {
    for (const Vec2& eye : kEyes) {
        const Path ball = Ellipse(eye, {4.4f, 6.4f});
        picture.Fill(ball, Downwards(ball.Extent(), {kInk, kInk, Color::Hex(0x3558C0)}));
        picture.Fill(Path::Circle(eye + Vec2(1.3f, -2.6f), 1.9f), kWhite)
            .Fill(Path::Circle(eye + Vec2(-1.4f, 2.8f), 0.9f), kWhite);
    }
}

void DrawMascotEyelids(Picture& picture) {
    for (const Vec2& eye : kEyes) picture.Stroke(Path::Arc(eye + Vec2(0, 3), 4.6f, -80, 80), kInk, 2, LineEnds::Round);
}

void DrawMascotHand(Picture& picture) {
    // At a scale of 0.36, lines of 3.6 come out 1.3 wide, which matches kMascotLine.
    Inset(picture, {82, 67}, 0.36f, 6, [](Picture& glove) {
        constexpr Color kLeather = Color::Hex(0xF4F4FF);
        Emboss(glove, Path::Rectangle({{6, 50}, {28, 92}}, 7), kRubber, 3.6f);
        Emboss(glove, Path::Parse("M24 54C34 42 38 30 38 14C38 -2 62 -2 62 16Q62 30 58 42H72V94H42Q24 92 24 84Z"),
               kLeather, 3.6f);
        // Runs from the lowest finger up, so that each overlaps the one below it. From the top,
        // the lengths are 36, 35, 32 and 27.
        for (int finger = 3; finger >= 0; --finger) {
            const Vec2 corner(52, 40 + 14 * finger);
            Emboss(glove, Path::Rectangle({corner, corner + Vec2(36 - finger * finger, 14)}, 7), kLeather, 2.8f);
        }
    });
}

}  // namespace polvera::art
