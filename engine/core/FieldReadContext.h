#pragma once
#include "engine/core/Value.h"

#include <functional>
#include <string>

class GameObject;

// What a field reader needs from whoever is reading a file: a place to report errors and a way to
// resolve references once the whole file has been read.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    virtual void error(const Value& at, const std::string& message) = 0;
    // `assign` receives the object the reference names and the component type after '#', if any;
    // it returns false with a message when that object cannot serve.
    using ReferenceAssign = std::function<bool(GameObject* target, const std::string& componentType, std::string& why)>;
    virtual void deferReference(const Value& reference, ReferenceAssign assign) = 0;
};

// Reads plain values only (method arguments, settings): references are errors.
class PlainReadContext final : public FieldReadContext {
public:
    void error(const Value&, const std::string& message) override { failure = message; }
    void deferReference(const Value&, ReferenceAssign) override { failure = "references are not allowed here"; }
    std::string failure;
};
