#pragma once

#include <string>

#include "engine/core/random.h"

namespace polvera {

/// How many of a random test's rounds to run: a tenth under the sanitizers, where each is slow and tells more.
constexpr int Rounds(int count) {
#ifdef __SANITIZE_ADDRESS__
    return count / 10;
#else
    return count;
#endif
}

/// A store's file cut short, or with a few bytes changed.
inline std::string Mutated(std::string bytes, Random& random) {
    if (random.Chance(0.1f)) return bytes.substr(0, random.Int(0, int(bytes.size())));
    for (int count = random.Int(1, 12); count > 0; --count) {
        // Half of the hits go to the starts of pages, where the structure is.
        const int anywhere = random.Int(0, int(bytes.size()));
        bytes[random.Chance(0.5f) ? anywhere : anywhere / 4096 * 4096 + random.Int(0, 120)] = char(random.Next());
    }
    return bytes;
}

}  // namespace polvera
