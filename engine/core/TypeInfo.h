#pragma once
#include "engine/core/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;
class FieldReadContext;
class CloneContext;

// What the engine knows of a reflected type: how to make one, its editor fields and its named methods.
// Closures take a pointer to the most-derived type, as void*.
struct FieldInfo {
    std::string name;
    std::function<bool(void* object, const Value& value, FieldReadContext& context)> read;
    std::function<void(const void* source, void* target, CloneContext& context)> copy;
};

struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    // False when the argument could not be converted to the parameter's type.
    std::function<bool(void* object, const Value& argument)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract bases and plain entries
    std::function<void*(Component*)> fromComponent;       // null when the component is not of this type
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* field(const std::string& fieldName) const;
    const MethodInfo* method(const std::string& methodName) const;
};
