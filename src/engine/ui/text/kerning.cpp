/*
 * Finds the kerning of a glyph pair in the raw bytes of a GPOS table. The constructor walks the
 * lookups once and keeps the offsets of the subtables that `Adjustment` can read; `Between` then
 * asks these in turn. All reads go through `Word`, so an empty table simply has no lookups.
 * Scripts and features are not consulted.
 */
#include "engine/ui/text/kerning.h"

#include <algorithm>
#include <ranges>

namespace polvera {
namespace {

constexpr unsigned kPairLookup = 2;
/// The value format of plain kerning.
constexpr unsigned kAdvanceOnly = 4;

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : bytes(std::move(gpos)) {
    const Offset lookups = Follow(0, 8);
    for (unsigned i = 0; i < Word(lookups); ++i) {
        const Offset lookup = Follow(lookups, 2 + 2 * i);
        if (Word(lookup) != kPairLookup) continue;
        for (unsigned j = 0; j < Word(lookup + 4); ++j) {
            const Offset subtable = Follow(lookup, 6 + 2 * j);
            // An advance for the left glyph and nothing for the right one. This fixes the sizes
            // that `Adjustment` counts on: 4 bytes for a listed pair, 2 for a cell of the grid.
            if (Word(subtable + 4) == kAdvanceOnly && Word(subtable + 6) == 0) subtables.push_back(subtable);
        }
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const Offset subtable : subtables) {
        // The first subtable with an answer wins, even if the answer is zero.
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Word(Offset at) const {
    // Big-endian: the bytes 0x01 0x2C give 300.
    return at + 1 < bytes.size() ? unsigned(bytes[at] << 8 | bytes[at + 1]) : 0;
}

std::optional<KerningTable::Offset> KerningTable::Search(Offset list, Offset recordSize, unsigned key) const {
    const auto record = [&](unsigned index) { return list + 2 + index * recordSize; };
    const auto indices = std::views::iota(0u, Word(list));
    // Finds the first record beyond the key and steps back one. With first words 5, 9 and 20, key
    // 12 gives the record of 9, and key 3 gives none.
    const auto after = std::ranges::upper_bound(indices, key, {}, [&](unsigned index) { return Word(record(index)); });
    return after == indices.begin() ? std::nullopt : std::optional(record(after[-1]));
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
    // Either single glyphs, or ranges: first glyph, last glyph, index of the first.
    const bool hasRanges = Word(coverage) == 2;
    const auto record = Search(coverage + 2, hasRanges ? 6 : 2, glyph);
    if (!record || glyph > Word(*record + (hasRanges ? 2 : 0))) return std::nullopt;
    // In a range from 40 whose first index is 7, glyph 43 has index 10. Single glyphs start 4
    // bytes in, so a record at byte 10 has index 3.
    return hasRanges ? Word(*record + 4) + glyph - Word(*record) : unsigned(*record - coverage - 4) / 2;
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
    // Either one run of glyphs with a class each, or ranges: first glyph, last glyph, class.
    if (Word(classes) == 1) {
        // A glyph before the run wraps round to a huge index, fails the comparison and gets class
        // 0.
        const unsigned index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    const auto range = Search(classes + 2, 6, glyph);
    return range && glyph <= Word(*range + 2) ? Word(*range + 4) : 0;
}

std::optional<std::int16_t> KerningTable::Adjustment(Offset subtable, unsigned left, unsigned right) const {
    const auto index = CoverageIndex(Follow(subtable, 2), left);
    if (!index) return std::nullopt;
    // Either a list of partners for each left glyph, or a grid of left classes by right classes.
    if (Word(subtable) == 1) {
        const auto pair = Search(Follow(subtable, 10 + 2 * *index), 4, right);
        if (!pair || Word(*pair) != right) return std::nullopt;
        // The word is signed: 0xFFEC is -20.
        return std::int16_t(Word(*pair + 2));
    }
    const Offset row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
    // The cells start at byte 16, row by row. With 5 right classes, row 2 and column 3 give cell
    // 13, at byte 42.
    return std::int16_t(Word(subtable + 16 + 2 * (row * Word(subtable + 14) + column)));
}

}  // namespace polvera
