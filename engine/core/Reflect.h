/*
 * Turns member pointers into closures over void pointers, so fields can be read from a Value or
 * copied, and methods called, without knowing the type. The first request for a type's TypeInfo
 * builds it by running T::reflect; registerComponent then adds the name and factory to that same
 * object. Nested structs take the same path, through the codec that looks up their fields by key.
 */
#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

#include <type_traits>
#include <typeinfo>

// Builds a type's description: `static void reflect(Reflect<T>& r)` next to the class lists its editor
// fields and the methods that delayed calls, messages and scene callbacks may name.
template <class T>
class Reflect {
public:
    explicit Reflect(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    Reflect& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
        // The closures cast the void pointer straight back to T without a check, so callers must
        // pass the address of a T, not that of a base subobject.
        info_.fields.push_back({
            name,
            [member](void* o, const Value& v, FieldReadContext& c) {
                return FieldCodec<M>::read(v, static_cast<T*>(o)->*member, c);
            },
            [member](const void* s, void* d, CloneContext& c) {
                FieldCodec<M>::copy(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, c);
            },
        });
        return *this;
    }

    template <class R, class C>
    Reflect& method(const char* name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
        // The Value is ignored and the method's own result is dropped; the call reports true.
        info_.methods.push_back({name, false, [fn](void* o, const Value&) {
                                     (static_cast<T*>(o)->*fn)();
                                     return true;
                                 }});
        return *this;
    }

    template <class R, class C, class A>
    Reflect& method(const char* name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back({name, true, [fn](void* o, const Value& v) {
                                     // A null Value calls the method with this value-initialised
                                     // argument, 0 for an int. A value the codec refuses returns
                                     // false before the method runs.
                                     Arg arg{};
                                     PlainReadContext context;
                                     if (!v.isNull() && !FieldCodec<Arg>::read(v, arg, context)) return false;
                                     (static_cast<T*>(o)->*fn)(arg);
                                     return true;
                                 }});
        return *this;
    }

    // The fields and methods of a reflected base class, reached through T.
    template <class B>
    Reflect& inherit() {
        static_assert(std::is_base_of_v<B, T>);
        // Builds the base's description first if nothing has asked for it yet. Its entries are
        // copied now, so anything added to the base later would not appear here.
        const TypeInfo& base = TypeRegistry::of<B>();
        for (const FieldInfo& f : base.fields) {
            info_.fields.push_back({
                f.name,
                [read = f.read](void* o, const Value& v, FieldReadContext& c) {
                    // The base closure expects the address of a B. Going through T first lets the
                    // compiler adjust the pointer where B does not sit at the start of T.
                    return read(static_cast<B*>(static_cast<T*>(o)), v, c);
                },
                [copy = f.copy](const void* s, void* d, CloneContext& c) {
                    copy(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(d)), c);
                },
            });
        }
        for (const MethodInfo& m : base.methods) {
            info_.methods.push_back({m.name, m.takesArgument, [call = m.call](void* o, const Value& v) {
                                         return call(static_cast<B*>(static_cast<T*>(o)), v);
                                     }});
        }
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {
// The one TypeInfo of T, built on first use and kept at a fixed address until exit. T::reflect
// must not ask for T's own description, since that would re-enter the static while it is being
// initialised.
template <class T>
TypeInfo& mutableTypeInfo() {
    static TypeInfo info = [] {
        TypeInfo i;
        // Stays the name unless registerComponent replaces it; the text of typeid names depends on
        // the compiler.
        i.name = typeid(T).name();
        if constexpr (std::is_base_of_v<Component, T>) {
            // Yields the T address that the field and method closures cast back from, or null when
            // the component is not a T.
            i.fromComponent = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        }
        if constexpr (Reflected<T>) {
            Reflect<T> r(i);
            T::reflect(r);
        }
        return i;
    }();
    return info;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeRegistry::of() {
    return detail::mutableTypeInfo<T>();
}

template <class T>
void TypeRegistry::registerComponent(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = detail::mutableTypeInfo<T>();
    info.name = name;
    // An abstract type, or one without a default constructor, is still registered by name but is
    // given no factory here.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    add(typeid(T), &info);
}

// A nested entry struct: a map of its reflected fields.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_class_v<E> && !std::is_base_of_v<Component, E> && Reflected<E>>> {
    static bool read(const Value& v, E& out, FieldReadContext& c) {
        if (!v.isMap()) return c.error(v, "expected a map of fields, found " + v.describe()), false;
        const TypeInfo& info = TypeRegistry::of<E>();
        bool ok = true;
        // Goes through the whole map even after an error, so one read reports all unknown keys.
        // Fields the map leaves out keep the value they had in `out`.
        for (const auto& [key, value] : v.entries()) {
            const FieldInfo* f = info.field(key);
            if (!f) {
                c.error(value, "unknown field '" + key + "'");
                ok = false;
                continue;
            }
            // The read stands first so that an earlier failure cannot short-circuit it.
            ok = f->read(&out, value, c) && ok;
        }
        return ok;
    }
    static void copy(const E& source, E& target, CloneContext& c) {
        for (const FieldInfo& f : TypeRegistry::of<E>().fields) f.copy(&source, &target, c);
    }
};
