#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"

namespace polvera {

/// A list of listeners, each belonging to an owner and never called once that is gone.
///
/// Listeners run in the order they were added. The list is replaced, never changed, so a raise works on the list it
/// began with: what a listener adds or removes counts from the next raise.
template <typename... Args>
class Event {
public:
    /// Adds a method of the owner or any callable. It may take all of the event's arguments or none.
    template <typename Owner, typename Handler>
    void Add(Owner* owner, Handler handler) {
        AddWhile(owner->GetLifetime(), owner, std::move(handler));
    }

    /// Like Add, but the listener also leaves when `span` ends, just as if it had been removed.
    template <typename Owner, typename Handler>
    void AddWhile(Lifetime span, Owner* owner, Handler handler) {
        Listener listener{owner->GetLifetime(), span, KeyOf(handler)};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            listener.call = Adapt(std::bind_front(handler, owner));
        } else {
            listener.call = Adapt(std::move(handler));
        }
        Edit([&](List& list) { list.push_back(std::move(listener)); });
    }

    /// Removes the listener last added with this owner and method.
    template <typename Method>
    void Remove(const Tracked* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "only a method can be told from other listeners");
        Edit([&](List& list) {
            const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
                return listener.owner == owner->GetLifetime() && listener.key == KeyOf(method);
            });
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }

    void RemoveAll(const Tracked* owner) {
        Edit([&](List& list) {
            std::erase_if(list, [&](const Listener& listener) { return listener.owner == owner->GetLifetime(); });
        });
    }

    void Clear() { listeners.reset(); }

    bool HasListeners() const { return listeners && !std::ranges::all_of(*listeners, &Listener::HasLeft); }

    void Raise(Args... args) {
        if (!listeners) return;
        if (std::ranges::any_of(*listeners, &Listener::HasLeft)) Edit([](List&) {});
        const std::shared_ptr<const List> snapshot = listeners;  // a listener may even destroy this event
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) listener.call(args...);
        }
    }

private:
    /// The bytes of a pointer to a method; zeros for other callables.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Lifetime owner;
        Lifetime span;
        Key key;
        std::function<void(Args...)> call;

        bool HasLeft() const { return !owner.IsAlive() || !span.IsAlive(); }
    };
    using List = std::vector<Listener>;

    template <typename Handler>
    static Key KeyOf(const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof key);
            std::memcpy(key.data(), &handler, sizeof handler);
        }
        return key;
    }

    template <typename Callable>
    static std::function<void(Args...)> Adapt(Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return callable;
        } else {
            return [callable = std::move(callable)](Args...) mutable { callable(); };
        }
    }

    template <typename Change>
    void Edit(Change change) {
        auto list = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*list, [](const Listener& listener) { return listener.HasLeft(); });
        change(*list);
        listeners = std::move(list);
    }

    std::shared_ptr<const List> listeners;
};

/// Wraps a callback so that it does nothing once its owner is gone: for answers that arrive later.
template <typename Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) {
        if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace polvera
