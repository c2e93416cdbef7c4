/*
 * Maps paths to makers and to the resources already made. Fetch answers from the loaded map first,
 * then tries matching makers and keeps the result under the full path. Both maps live in one
 * PerRun store, so a reset drops registrations as well as resources.
 */
#include "engine/core/resources.h"

#include <fmt/core.h>

#include <map>
#include <ranges>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace polvera {

struct Resources::Store {
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<const void> resource;
    };
    std::map<std::string, Maker, std::less<>> makers;
    std::map<std::string, Entry, std::less<>> loaded;
};

Resources::Store& Resources::GetStore() {
    static PerRun<Store> store;
    return *store;
}

void Resources::Add(std::string path, Maker maker) {
    // Drops what the former maker produced, so the next load uses the new one; present holders
    // keep their old resource.
    GetStore().loaded.erase(path);
    GetStore().makers.insert_or_assign(std::move(path), std::move(maker));
}

void Resources::Keep(std::string_view path, const std::type_info& type, std::shared_ptr<const void> resource) {
    GetStore().loaded.insert_or_assign(std::string(path), Store::Entry{&type, std::move(resource)});
}

std::shared_ptr<const void> Resources::Fetch(std::string_view path, const std::type_info* type) {
    Store& store = GetStore();
    const auto accepts = [type](const std::type_info* offered) { return !type || *type == *offered; };
    if (const auto found = store.loaded.find(path); found != store.loaded.end()) {
        // A loaded resource of another type ends the search with null; makers are not tried.
        return accepts(found->second.type) ? found->second.resource : nullptr;
    }
    // Backwards from the path's place in the order: its own maker comes first, then ever shorter folders.
    const std::ranges::subrange candidates(store.makers.begin(), store.makers.upper_bound(path));
    for (const auto& [prefix, maker] : std::views::reverse(candidates)) {
        if (!(maker.isFolder ? path.starts_with(prefix) : path == prefix) || !accepts(maker.type)) continue;
        // A null answer lets the search go on to a shorter folder.
        if (std::shared_ptr<const void> resource = maker.make(path.substr(prefix.size()))) {
            Keep(path, *maker.type, resource);
            return resource;
        }
    }
    return nullptr;
}

std::shared_ptr<const void> Resources::Preload(std::string_view path) {
    std::shared_ptr<const void> resource = Fetch(path, nullptr);
    if (!resource) throw std::runtime_error(fmt::format("missing resource \"{}\"", path));
    return resource;
}

void Resources::ReleaseUnused() {
    // A count of one means that the store's own pointer is the last.
    const auto isUnused = [](const auto& entry) { return entry.second.resource.use_count() == 1; };
    // Releasing one resource may leave others unused.
    while (std::erase_if(GetStore().loaded, isUnused) > 0) {
    }
}

void Resources::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw std::runtime_error(fmt::format("missing resource \"{}\" ({})", path, TypeName(type)));
}

}  // namespace polvera
