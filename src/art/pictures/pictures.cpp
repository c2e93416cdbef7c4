/*
 * Turns a picture's name into a sprite. MakePicture first tries two prefixes and a suffix, which
 * hand the rest of the name to other makers, and then looks the whole name up in kDrawings.
 * Because of this order, a table entry whose name matched one of them would not be reached.
 */
#include "art/pictures/pictures.h"

#include "art/pictures/calendar.h"
#include "art/pictures/cards.h"
#include "art/pictures/crates.h"
#include "art/pictures/currencies.h"
#include "art/pictures/drawing.h"
#include "art/pictures/key_art.h"
#include "art/pictures/logo.h"
#include "art/pictures/mascot_parts.h"
#include "art/pictures/race_emblems.h"
#include "engine/core/enum_names.h"

namespace polvera::art {
namespace {

void DrawRays(Picture& picture) {
    const Vec2 center = picture.Area().Center();
    Path rays;
    for (float angle = 0; angle < 360; angle += 45) {
        // The wide rays span 16 degrees and the thin ones 5. They reach to 60, past the halo's 50,
        // so they fade out before their ends.
        rays.Append(Path::Polygon({center, Around(center, 60, angle - 8), Around(center, 60, angle + 8)}));
        rays.Append(Path::Polygon({center, Around(center, 60, angle + 20), Around(center, 60, angle + 25)}));
    }
    picture.Fill(Halo(center, 36, kWhite.WithAlpha(0.7f))).Fill(rays, Halo(center, 50, kWhite));
}

struct NamedDrawing {
    std::string_view name;
    void (*draw)(Picture&);
    // An entry that gives no size gets this square, which suits the drawings made for 100 by 100
    // units.
    Vec2 size{100, 100};
};

constexpr NamedDrawing kDrawings[] = {
    {"Money", DrawMoney},
    {"Money_Pile", DrawMoneyPile},
    {"Gold", DrawGold},
    {"Gold_Pile", DrawGoldPile},
    {"Tire", DrawTire},
    {"Ticket", DrawTicket},
    {"Cards", DrawCards},
    {"Amateur_Crate", DrawAmateurCrate},
    {"Pro_Crate", DrawProCrate},
    {"Daily_Crate", DrawDailyCrate},
    {"Car_Bundle", DrawCarBundle},
    {"Day_Claimed", DrawDayClaimed, kDayBackSize},
    {"Day_Today", DrawDayToday, kDayBackSize},
    {"Day_Ahead", DrawDayAhead, kDayBackSize},
    {"Star_Lit", DrawStarLit},
    {"Star_Dim", DrawStarDim},
    {"Rays", DrawRays},
    {"Mascot_Helmet", DrawMascotHelmet},
    {"Mascot_Body", DrawMascotBody},
    {"Mascot_Eyes", DrawMascotEyes},
    {"Mascot_Eyelids", DrawMascotEyelids},
    {"Mascot_Hand", DrawMascotHand},
    {"Logo", DrawLogo, kLogoSize},
    {"Key_Art", DrawKeyArt, kKeyArtSize},
};

SpritePtr CardSprite(std::string_view kindName) {
    const std::optional<CardKind> kind = ParseEnum<CardKind>(kindName);
    if (!kind) return nullptr;
    // The kind is captured by value, so the drawing does not depend on how long `kindName` lives.
    return VectorSprite({100, 100}, [kind](Picture& picture) { DrawCard(picture, *kind); });
}

}  // namespace

SpritePtr MakePicture(std::string_view name) {
    constexpr std::string_view kEmblem = "Race_", kGradient = "Gradient_", kCard = "_Card";
    if (name.starts_with(kEmblem)) return RaceEmblem(name.substr(kEmblem.size()));
    if (name.starts_with(kGradient)) return RaceGradient(name.substr(kGradient.size()));
    // The underscore counts: "Cards" does not end in "_Card" and goes on to the table.
    if (name.ends_with(kCard)) return CardSprite(name.substr(0, name.size() - kCard.size()));
    const NamedDrawing* drawing = std::ranges::find(kDrawings, name, &NamedDrawing::name);
    return drawing == std::end(kDrawings) ? nullptr : VectorSprite(drawing->size, drawing->draw);
}

}  // namespace polvera::art
