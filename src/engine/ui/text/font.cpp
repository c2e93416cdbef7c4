/*
 * Loads the faces through FreeType, measures characters and paints glyphs into bitmaps. `Get`
 * hands out one font for each of the four styles, and `GlyphOf` keeps the measures as shares of
 * the em, so one entry serves text of any size. `Rasterize` then takes such a glyph back to
 * pixels. Measuring and painting both load into the face's single glyph slot, so each must finish
 * with the slot before the next load.
 */
#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <array>

#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/core/per_run.h"

namespace polvera {
namespace {

// `Get` computes the index as bold * 2 + italic, so this order must hold: bold without italic is
// 2, both together 3.
constexpr std::array kFaceNames{"RobotoCondensed-Regular", "RobotoCondensed-Italic", "RobotoCondensed-Bold",
                                "RobotoCondensed-BoldItalic"};
PerRun<std::array<std::unique_ptr<Font>, kFaceNames.size()>> fonts;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // For example, 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer the call only reports the table's length, which sizes the buffer for the
    // second call. A face without the table gives an empty result.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

}  // namespace

void Font::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Font& Font::Get(bool bold, bool italic) {
    const auto index = std::size_t(bold * 2 + italic);
    std::unique_ptr<Font>& font = (*fonts)[index];
    if (!font) font = std::make_unique<Font>(kFaceNames[index]);
    return *font;
}

Font::Font(std::string_view name) : file(ReadFile(Assets::Font(name))) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw FatalError("FreeType cannot be started");
    // Owned before anything else can throw, so a bad font file still closes the library.
    library.reset(opened);
    // FreeType reads from `file` without copying it. The members are destroyed in reverse order,
    // so the library and its face go before the bytes do.
    if (FT_New_Memory_Face(opened, reinterpret_cast<const FT_Byte*>(file.data()), FT_Long(file.size()), 0, &face) !=
        0) {
        throw FatalError("{}: is not a font", Assets::Font(name).string());
    }
    kerning = KerningTable(ReadTable(face, TTAG_GPOS));
}

const Glyph& Font::GlyphOf(char32_t code) {
    // References into an unordered_map survive later insertions, so callers may keep the glyph
    // while others are added.
    const auto [entry, isNew] = glyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.index = std::uint16_t(FT_Get_Char_Index(face, code));
    // A glyph that cannot be loaded keeps its zero advance and is not tried again.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return glyph;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float em = face->units_per_EM;
    // The bearing gives the top edge above the baseline, so taking off the height gives the lower
    // left corner, with y upwards.
    const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    glyph.advance = float(metrics.horiAdvance) / em;
    glyph.ink = {corner / em, (corner + Vec2(metrics.width, metrics.height)) / em};
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    return float(kerning.Between(left.index, right.index)) / face->units_per_EM;
}

Rect Font::PixelBox(const Glyph& glyph, float pixelSize) {
    // With room for the shift, for hinting, and for a clear edge to filter against.
    return {glm::floor(glyph.ink.min * pixelSize) - 2.0f, glm::ceil(glyph.ink.max * pixelSize) + 2.0f};
}

Bitmap Font::Rasterize(const Glyph& glyph, float pixelSize, float shift) {
    // Ink from 0.1 to 0.6 at 20 pixels spans 2 to 12, and the box 0 to 14.
    const Rect box = PixelBox(glyph, pixelSize);
    Bitmap picture(int(box.Width()), int(box.Height()));
    // Light hinting puts the level edges on pixel rows and leaves the widths, and so the layout, alone.
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return picture;
    }

    std::vector<std::uint8_t> coverage(picture.pixels.size());
    FT_Bitmap target{};
    target.rows = unsigned(picture.height);
    target.width = unsigned(picture.width);
    target.pitch = picture.width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Moves the pen from the origin to its place in the box: with a corner at (-2, -7) and a shift
    // of a third, the outline goes 2.33 pixels right and 7 up. The box itself ignores the shift,
    // so all shifts of a glyph share one size.
    FT_Outline_Translate(&face->glyph->outline, Fixed(shift - box.min.x), Fixed(-box.min.y));
    FT_Outline_Get_Bitmap(library.get(), &face->glyph->outline, &target);
    std::ranges::transform(coverage, picture.pixels.begin(), [](std::uint8_t alpha) {
        return Pixel{255, 255, 255, alpha};
    });
    return picture;
}

}  // namespace polvera
