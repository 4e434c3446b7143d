/*
 * Forwards a component's name and tag to its owner and calls reflected methods by name through the
 * type registry.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(const std::string& tag) const { return owner_->compareTag(tag); }
const std::string& Component::objectName() const { return owner_->name(); }

bool Component::callMethod(const std::string& method) { return callMethod(method, Value{}); }

bool Component::callMethod(const std::string& method, const Value& argument) {
    const TypeInfo* type = TypeRegistry::of(*this);
    const MethodInfo* m = type ? type->method(method) : nullptr;
    if (!m) return false;
    // A refused argument is logged but still gives true: the result says that the method exists,
    // not that it ran.
    if (!m->call(type->fromComponent(this), argument))
        Debug::logError("Method " + type->name + "." + method + " can't take the argument " + argument.describe());
    return true;
}
