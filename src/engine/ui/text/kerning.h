#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace polvera {

/// The pair adjustments in a font's GPOS table, which is where our faces keep their kerning and FreeType does not look.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    /// In the font's units, by glyph index.
    int Between(unsigned left, unsigned right) const;

private:
    // Offsets are bytes from the start of the table.
    using Offset = std::size_t;

    /// Zero beyond the end.
    unsigned Word(Offset at) const;
    /// Follows the offset that the structure at `base` holds in `field`.
    Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }
    /// The last record whose first word is at most `key`, in a sorted list that starts with its length.
    std::optional<Offset> Search(Offset list, Offset recordSize, unsigned key) const;
    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    std::optional<std::int16_t> Adjustment(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> bytes;
    std::vector<Offset> subtables;
};

}  // namespace polvera
