/*
 * Gives each object its identity and passes copying, destruction and scene moves on to the current
 * Runtime. The life token and the id are made in the constructor and stay with the object for its
 * whole life.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
// Must keep growing: findObjectsOfType sorts by these ids to answer in creation order.
int nextInstanceId = 1;
}

Object::Object() : lifeToken_(std::make_shared<char>(0)), instanceId_(nextInstanceId++) {}

GameObject* Object::instantiate(const GameObject& original) {
    // The null pointers stand for the parent, position and rotation that the caller did not give.
    return Runtime::current().instantiate(original, nullptr, nullptr, nullptr);
}

GameObject* Object::instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation) {
    return Runtime::current().instantiate(original, nullptr, &position, &rotation);
}

GameObject* Object::instantiate(const GameObject& original, Transform* parent) {
    return Runtime::current().instantiate(original, parent, nullptr, nullptr);
}

void Object::destroy(Object* object, float delay) {
    if (object) Runtime::current().destroy(*object, delay);
}

// Takes an object or one of its components; null and anything else fail both casts and are
// ignored.
void Object::dontDestroyOnLoad(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Runtime::current().dontDestroyOnLoad(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Runtime::current().dontDestroyOnLoad(c->gameObject());
    }
}

void Object::forEachActiveObject(const std::function<void(GameObject&)>& visit) {
    const GameObject::Visit each = [&](const GameObject& o) {
        visit(const_cast<GameObject&>(o));
        return true;
    };
    // Starts from roots only, since a root's walk already reaches its descendants; starting from
    // children too would visit them twice.
    for (const auto& o : Runtime::current().objects())
        if (!o->transform().parent()) o->forEachInHierarchy(false, each);
}
