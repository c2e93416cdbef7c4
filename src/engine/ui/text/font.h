#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/bounds.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text/kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace polvera {

/// Lengths are shares of the text's size, from the pen's place on the baseline.
struct Glyph {
    std::uint16_t index = 0;
    float advance = 0;
    Rect ink;
};

/// One face of the interface's typeface.
class Font {
public:
    /// Loaded on first use and kept for the run. A file that is missing or broken is a FatalError.
    static Font& Get(bool bold, bool italic);
    explicit Font(std::string_view name);

    /// A character that the face lacks gets its empty box.
    const Glyph& GlyphOf(char32_t code);
    /// What to add to the advance between two glyphs.
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapHeight() { return GlyphOf(U'H').ink.max.y; }

    /// The whole pixels, counted from the pen, that `Rasterize` covers.
    static Rect PixelBox(const Glyph& glyph, float pixelSize);
    /// White on clear, moved right by `shift`, a fraction of a pixel.
    Bitmap Rasterize(const Glyph& glyph, float pixelSize, float shift);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    std::string file;  // the face reads from it
    std::unique_ptr<FT_LibraryRec_, Closer> library;
    FT_FaceRec_* face = nullptr;  // belongs to the library
    std::unordered_map<char32_t, Glyph> glyphs;
    KerningTable kerning;
};

}  // namespace polvera
