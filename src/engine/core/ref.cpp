/*
 * Makes readable type names and uses them in the error for an empty Ref.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace polvera {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must be released with free; on failure
    // it returns null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"polvera::", "(anonymous namespace)::"}) {
        // Repeats until none is left, as template arguments may carry the namespace too.
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the pointer's star
    throw std::runtime_error(fmt::format("used a {} that is not set or has been destroyed", name));
}

}  // namespace polvera
