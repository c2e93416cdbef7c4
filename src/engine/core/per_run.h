#pragma once

#include <cassert>
#include <functional>
#include <stdexcept>

// One process may boot the game many times, so nothing static may carry state from one run into the next.
// These are the two forms that global state takes.
namespace polvera {

/// Puts every PerRun value back to its default. The engine calls it when it shuts down.
void ResetPerRunState();

namespace detail {
void OnRunEnd(std::function<void()> reset);
}

/// A static variable that starts every run with its default value. Give it static storage only.
template <typename T>
class PerRun {
public:
    PerRun() {
        detail::OnRunEnd([this] { value = T(); });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value = T();
};

/// Base of a class with one instance at a time, which has an ordinary owner and is reached through `T::Get()`.
template <typename T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }
    static T& Get() {
        if (!current) throw std::logic_error(__PRETTY_FUNCTION__);
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        assert(!current);
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace polvera
