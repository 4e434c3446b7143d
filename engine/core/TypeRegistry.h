#pragma once
#include "engine/core/TypeInfo.h"

#include <string>
#include <typeindex>

template <class T>
class Reflect;

// Every component type by name (for scene files) and by C++ type (for messages, delayed calls and cloning).
class TypeRegistry {
public:
    // The reflected description of T, built once from T::reflect.
    template <class T>
    static const TypeInfo& of();

    // Makes T creatable from scene files under `name`.
    template <class T>
    static void registerComponent(const std::string& name);

    static const TypeInfo* byName(const std::string& name);
    static const TypeInfo* byType(std::type_index type);
    static const TypeInfo* of(const Component& component);

    // Registers at static-initialisation time.
    template <class T>
    struct Registrar {
        explicit Registrar(const char* name) { registerComponent<T>(name); }
    };

private:
    static void add(std::type_index type, TypeInfo* info);
};

#define STUNTLINE_COMPONENT(Type) \
    static const TypeRegistry::Registrar<Type> stuntlineRegistrar_##Type { #Type }
