/*
 * Keeps two indexes over the same TypeInfo pointers, one by name and one by C++ type; a lookup
 * returns null when nothing was added under its key.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Component.h"

#include <map>
#include <unordered_map>

namespace {

struct Tables {
    std::map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

// Built on first use, because a registrar in another source file may call add before a plain
// static here would exist.
Tables& tables() {
    static Tables t;
    return t;
}

}  // namespace

void TypeRegistry::add(std::type_index type, TypeInfo* info) {
    // A repeated name replaces the earlier pointer.
    tables().byName[info->name] = info;
    tables().byType[type] = info;
}

const TypeInfo* TypeRegistry::byName(const std::string& name) {
    const auto it = tables().byName.find(name);
    return it == tables().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::byType(std::type_index type) {
    const auto it = tables().byType.find(type);
    return it == tables().byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::of(const Component& component) { return byType(typeid(component)); }
