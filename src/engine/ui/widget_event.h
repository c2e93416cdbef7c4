#pragma once

#include "engine/core/event.h"

namespace polvera {

/// A widget's event. What the scene's builder binds runs first, and is out of reach of the rules that add and remove
/// listeners of their own. As with Event, a handler is a method of the owner or any callable.
template <typename... Args>
class WidgetEvent {
public:
    template <typename Owner, typename Handler>
    void Bind(Owner* owner, Handler handler) {
        bound.Add(owner, std::move(handler));
    }

    template <typename Owner, typename Handler>
    void Add(Owner* owner, Handler handler) {
        added.Add(owner, std::move(handler));
    }
    /// Like Add, but the listener also leaves when `span` ends.
    template <typename Owner, typename Handler>
    void AddWhile(Lifetime span, Owner* owner, Handler handler) {
        added.AddWhile(span, owner, std::move(handler));
    }
    template <typename Method>
    void Remove(const Tracked* owner, Method method) {
        added.Remove(owner, method);
    }
    void RemoveAll() { added.Clear(); }

    /// Calls the listeners of this moment: a bound one that closes a popup does not rob the added ones of their turn.
    void Invoke(Args... args) {
        Event<Args...> addedBefore = added;
        bound.Raise(args...);
        addedBefore.Raise(args...);
    }

private:
    Event<Args...> bound;
    Event<Args...> added;
};

}  // namespace polvera
