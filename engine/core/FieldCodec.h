/*
 * Converts scene-file values into typed fields and copies those fields when an object is cloned,
 * with the codec chosen by field type at compile time. A read that finds a mismatch reports it
 * through the context and returns false. Plain types are copied by assignment, lists element by
 * element, and references are remapped to the clone. A reference is not resolved during the read:
 * a callback that writes the field is deferred, so the field must stay at its address until the
 * context has run it.
 */
#pragma once
#include "engine/core/CloneContext.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// How a field of type M is read from a scene file and copied when its object is cloned.
// Specialise it for further field types next to the type.
template <class M, class = void>
struct FieldCodec;

// FieldCodec is only declared for the general case, so a type without a specialisation fails this
// check instead of breaking the build. For a list only the signature is checked, not whether its
// element type has a codec.
template <class M>
concept Readable = requires(const Value& v, M& m, FieldReadContext& c) {
    FieldCodec<M>::read(v, m, c);
};

// For types that hold no references into the cloned hierarchy, so the context goes unused.
template <class M>
struct PlainCopy {
    static void copy(const M& source, M& target, CloneContext&) { target = source; }
};

// Whether a number read as a double stays finite as an M.
template <class M>
bool fitsFloat(double d) {
    // Infinity and NaN fail the comparison too. 1e39 is refused for a float but accepted for a
    // double.
    return std::abs(d) <= static_cast<double>(std::numeric_limits<M>::max());
}

// bool counts as arithmetic in C++, but is left to its own codec below.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> : PlainCopy<M> {
    static bool read(const Value& v, M& out, FieldReadContext& c) {
        if constexpr (std::is_integral_v<M>) {
            const auto n = v.asInteger();
            if (!n) return c.error(v, "expected a whole number, found " + v.describe()), false;
            // Checked before the cast, which would wrap: 300 read into a uint8_t would be stored
            // as 44.
            if (!std::in_range<M>(*n))
                return c.error(v, "expected a whole number from " + std::to_string(std::numeric_limits<M>::min()) +
                                      " to " + std::to_string(std::numeric_limits<M>::max()) + ", found " +
                                      v.describe()),
                       false;
            out = static_cast<M>(*n);
        } else {
            const auto d = v.asNumber();
            if (!d) return c.error(v, "expected a number, found " + v.describe()), false;
            // Has to come before the cast, since converting a double beyond the float range is
            // undefined behaviour.
            if (!fitsFloat<M>(*d)) return c.error(v, "the number " + v.describe() + " is out of range"), false;
            out = static_cast<M>(*d);
        }
        return true;
    }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static bool read(const Value& v, bool& out, FieldReadContext& c) {
        const auto b = v.asBool();
        if (!b) return c.error(v, "expected true or false, found " + v.describe()), false;
        out = *b;
        return true;
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static bool read(const Value& v, std::string& out, FieldReadContext& c) {
        // Null stands for empty text here and is not an error.
        if (v.isNull()) return out.clear(), true;
        if (!v.isScalar()) return c.error(v, "expected text, found " + v.describe()), false;
        out = v.text();
        return true;
    }
};

// Reads [x, y, ...] into `count` floats.
bool readFloats(const Value& v, float* out, int count, FieldReadContext& c);

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    // Writes through the address of x, so it relies on the components lying one after another in
    // memory, as do the two codecs below.
    static bool read(const Value& v, Vector2& out, FieldReadContext& c) { return readFloats(v, &out.x, 2, c); }
};
template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static bool read(const Value& v, Vector3& out, FieldReadContext& c) { return readFloats(v, &out.x, 3, c); }
};
template <>
struct FieldCodec<Vector4> : PlainCopy<Vector4> {
    static bool read(const Value& v, Vector4& out, FieldReadContext& c) { return readFloats(v, &out.x, 4, c); }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
    static bool read(const Value& v, Quaternion& out, FieldReadContext& c) {
        // Read into a local first, so a bad list leaves the old rotation in place.
        Vector3 e{0.0f};
        if (!readFloats(v, &e.x, 3, c)) return false;
        out = Rotation::euler(e);
        return true;
    }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static bool read(const Value& v, Color& out, FieldReadContext& c);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static bool read(const Value& v, E& out, FieldReadContext& c) {
        const auto names = EnumNames<E>::all();
        // A value that reads as a whole number is settled here and is not compared with the names
        // afterwards.
        if (const auto n = v.asInteger()) {
            // A named enumeration takes its named values only; an unnamed one (flags) what its type holds.
            using Underlying = std::underlying_type_t<E>;
            const bool named = std::any_of(names.begin(), names.end(), [&](const auto& entry) {
                return static_cast<long long>(entry.second) == *n;
            });
            // With names for 0, 1 and 2, the number 5 is refused; with no names at all it is
            // accepted if the underlying type can hold it.
            if (names.empty() ? std::in_range<Underlying>(*n) : named) {
                out = static_cast<E>(*n);
                return true;
            }
            c.error(v, "no such value " + v.describe());
            return false;
        }
        for (const auto& [name, value] : names) {
            if (v.isScalar() && v.text() == name) {
                out = value;
                return true;
            }
        }
        c.error(v, "unknown value " + v.describe());
        return false;
    }
};

// Reading replaces the whole list. Do not resize it before the deferred references are assigned,
// because they hold the addresses of its elements.
template <class E>
struct FieldCodec<std::vector<E>> {
    static bool read(const Value& v, std::vector<E>& out, FieldReadContext& c) {
        if (v.isNull()) return out.clear(), true;
        if (!v.isList()) return c.error(v, "expected a list, found " + v.describe()), false;
        // Sized first: deferred references point into the elements.
        out.assign(v.items().size(), E{});
        bool ok = true;
        for (size_t i = 0; i < out.size(); ++i) {
            // Binding to E& rules out std::vector<bool>, whose elements are proxies and not real
            // bools.
            E& element = out[i];
            // The read stands before && so that it runs even after a failure: for whole numbers,
            // [1, x, y] reports both x and y.
            ok = FieldCodec<E>::read(v.items()[i], element, c) && ok;
        }
        return ok;
    }
    static void copy(const std::vector<E>& source, std::vector<E>& target, CloneContext& c) {
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            E& element = target[i];
            // Goes through the element's codec and not plain assignment, so that references inside
            // a list are remapped as well.
            FieldCodec<E>::copy(source[i], element, c);
        }
    }
};

// Picks the object, its transform, or one of its components, for a reference field of type T.
template <class T>
T* referenceTarget(GameObject* object, const std::string& componentType) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        // A component type given after '#' has no effect for a field that wants the object itself.
        return object;
    } else {
        // A named component that is not a T gives null through the cast, which the caller reports
        // as a failed reference.
        if (!componentType.empty()) return dynamic_cast<T*>(object->componentOfType(componentType));
        return object->getComponent<T>();
    }
}

// A path ("Canvas/PausePanel", "Bike/Body#Rigidbody"), a prefab ({prefab: bikes/male_0}) or nothing.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool read(const Value& v, Ref<T>& out, FieldReadContext& c) {
        // Cleared first, so a reference that never resolves leaves null and not the earlier value.
        out = nullptr;
        if (v.isNull() || (v.isScalar() && v.text().empty())) return true;
        c.deferReference(v, [&out](GameObject* object, const std::string& componentType, std::string& why) {
            out = referenceTarget<T>(object, componentType);
            if (!out) why = "the object has no component of the field's type";
            return static_cast<bool>(out);
        });
        // True means only that the request was handed over; a missing target comes to light when
        // the context runs the callback.
        return true;
    }
    // The context must already hold the copied hierarchy, since an original not yet added counts
    // as outside it and is kept as it is.
    static void copy(const Ref<T>& source, Ref<T>& target, CloneContext& c) { target = c.remap(source.get()); }
};

// Holds for a type whose static reflect accepts a Reflect of that same type.
template <class T>
concept Reflected = requires(Reflect<T>& r) {
    T::reflect(r);
};
