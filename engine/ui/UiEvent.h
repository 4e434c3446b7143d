#pragma once
#include "engine/core/Event.h"
#include "engine/core/SceneCallback.h"

// What a UI control raises: first the calls a scene file bound, then the listeners code subscribed.
// Cloning an object copies the bound calls, not the listeners.
template <class... Args>
struct UiEvent {
    SceneCallback calls;
    Event<Args...> listeners;

    void invoke(Args... args) {
        calls.invoke();
        listeners.raise(args...);
    }
};

// Read as the list of bound calls: [{target: path, method: name, arg: value}].
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static bool read(const Value& v, UiEvent<Args...>& out, FieldReadContext& c) {
        return FieldCodec<SceneCallback>::read(v, out.calls, c);
    }
    static void copy(const UiEvent<Args...>& source, UiEvent<Args...>& target, CloneContext& c) {
        FieldCodec<SceneCallback>::copy(source.calls, target.calls, c);
    }
};
