#pragma once

#include <string>
#include <string_view>

#include "game/foundation/data/save_records.h"

// The three documents as text: Document is AllData, AllCareerData or EventRewardData.
namespace polvera {

template <typename Document>
std::string WriteDocument(const Document& document);

/// Absent members keep their new values and unknown ones are ignored, so that editions can read each other's saves.
/// Throws, saying where, for a text that is no such document or holds a value that the game could never have written.
template <typename Document>
Document ReadDocument(std::string_view text);

}  // namespace polvera
