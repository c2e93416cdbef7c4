#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace polvera {

/// A type's name as written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// A handle to something that the scene owns. It reads as empty once that has been destroyed, and throws when used
/// empty. Store these; use plain pointers and references only within one call. T may be an incomplete type.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }

    T& operator*() const {
        if (!lifetime.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace polvera
