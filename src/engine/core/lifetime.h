#pragma once

#include <cstdint>
#include <vector>

namespace polvera {

/// Tells whether something still exists, without keeping it alive. A default Lifetime has already ended.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    Lifetime(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    /// Each slot's current generation. Ending a lifetime advances it, which turns every copy stale at once.
    static inline constinit std::vector<std::uint32_t> generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of whatever a Ref may point at or a listener may belong to. Main thread only; never with static storage.
class Tracked {
public:
    Tracked();
    ~Tracked() { EndLifetime(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

protected:
    /// Empties every Ref ahead of the destructor, for things whose memory outlasts them.
    void EndLifetime();

private:
    Lifetime lifetime;
};

}  // namespace polvera
