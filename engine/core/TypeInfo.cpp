/*
 * Looks up reflected fields and methods by exact name with a linear search; the first match wins.
 * The pointers lead into the vectors, so adding entries can invalidate them.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

const FieldInfo* TypeInfo::field(const std::string& fieldName) const {
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

const MethodInfo* TypeInfo::method(const std::string& methodName) const {
    const auto it =
        std::find_if(methods.begin(), methods.end(), [&](const MethodInfo& m) { return m.name == methodName; });
    return it == methods.end() ? nullptr : &*it;
}
