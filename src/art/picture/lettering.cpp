/*
 * Turns characters and named icons into paths by way of FreeType. OutlineFont loads a glyph in the
 * font's own units and hands it out in ems; TextPath and IconPath place it in ems and scale last.
 * Fonts and icon sprites are shared through Resources under a key made from their name.
 */
#include "art/picture/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "art/picture/picture.h"
#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/core/resources.h"
#include "engine/ui/text/unicode.h"

namespace polvera::art {
namespace {

constexpr std::string_view kIconFont = "materialdesignicons-webfont";
constexpr Vec2 kIconSize{64, 64};

/// A font's outlines, in ems, with y down from the baseline.
class OutlineFont {
public:
    explicit OutlineFont(std::string_view name) {
        const std::filesystem::path file = Assets::Font(name);
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0) return;
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library);
        throw FatalError("{}: cannot be read as a font", file.string());
    }
    OutlineFont(const OutlineFont&) = delete;
    ~OutlineFont() { FT_Done_FreeType(library); }

    static std::shared_ptr<OutlineFont> Named(std::string_view name) {
        return Resources::Shared<OutlineFont>(fmt::format("Outlines/{}", name),
                                              [&] { return std::make_shared<OutlineFont>(name); });
    }

    struct Glyph {
        Path outline;
        float advance = 0;
    };

    // A character that the font lacks has index 0, which loads the font's substitute glyph.
    // ForName treats 0 as an error instead.
    Glyph ForCharacter(char32_t character) { return Load(FT_Get_Char_Index(face, character)); }

    Glyph ForName(std::string_view name) {
        const FT_UInt index = FT_Get_Name_Index(face, std::string(name).c_str());
        if (index == 0) throw FatalError("there is no icon named \"{}\"", name);
        return Load(index);
    }

    float Ascent() const { return float(face->ascender) / float(face->units_per_EM); }

private:
    using Point = const FT_Vector*;

    // FreeType's y runs up, a Path's runs down.
    static Vec2 At(Point point) { return {point->x, -point->y}; }
    static Path& Of(void* path) { return *static_cast<Path*>(path); }

    // The face has a single glyph slot, which the next load overwrites, so the outline is copied
    // into a Path before returning. Calls on one font must not overlap.
    Glyph Load(FT_UInt index) {
        // FreeType stops at the first callback that returns anything but 0, hence the `, 0`.
        static constexpr FT_Outline_Funcs kTracer{
            [](Point to, void* path) { return Of(path).MoveTo(At(to)), 0; },
            [](Point to, void* path) { return Of(path).LineTo(At(to)), 0; },
            [](Point control, Point to, void* path) { return Of(path).CurveTo(At(control), At(to)), 0; },
            [](Point a, Point b, Point to, void* path) { return Of(path).CurveTo(At(a), At(b), At(to)), 0; }};
        // Without scaling, coordinates are whole font units: at 1000 to the em, an advance of 500
        // becomes 0.5. A glyph that fails to load is empty and takes no room.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
        Path outline;
        FT_Outline_Decompose(&face->glyph->outline, &kTracer, &outline);
        const float em = face->units_per_EM;
        return {outline.Scaled(Vec2(1 / em)), float(face->glyph->metrics.horiAdvance) / em};
    }

    FT_Library library = nullptr;  // owns the face
    FT_Face face = nullptr;
};

}  // namespace

Path TextPath(std::string_view text, const Lettering& lettering) {
    const auto font = OutlineFont::Named(lettering.font);
    Path line;
    float pen = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        const auto [outline, advance] = font->ForCharacter(character);
        line.Append(outline.Moved({pen, 0}));
        // Still in ems. With an advance of 0.5, a spacing of 0.05 and a size of 100, the next
        // letter starts at 55.
        pen += advance + lettering.letterSpacing;
    }
    return line.Scaled(Vec2(lettering.size));
}

Path IconPath(std::string_view name, Rect square) {
    const auto font = OutlineFont::Named(kIconFont);
    // The ascent is in ems, so this move must come before the scaling. An ascent of 0.875 puts the
    // baseline at y = 56 in a square of 64.
    return font->ForName(name).outline.Moved({0, font->Ascent()}).Scaled(square.Size()).Moved(square.min);
}

SpritePtr Icon(std::string_view name) {
    return Resources::Shared<const Sprite>(fmt::format("Icons/{}", name), [&] {
        const Path outline = IconPath(name, {Vec2(0), kIconSize});
        // The outline is captured by value, because the sprite may paint after this function has
        // returned.
        return VectorSprite(kIconSize, [outline](Picture& picture) { picture.Fill(outline, kWhite); });
    });
}

}  // namespace polvera::art
