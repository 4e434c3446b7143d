#pragma once
#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <string>
#include <vector>

class GameObject;
class Transform;
template <class T>
class Reflect;

// Anything attached to a game object. The engine tells a component when it comes alive (its object is
// active in the world and, for behaviours, it is enabled) and when it stops being alive.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;
    const std::string& objectName() const override;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Calls a reflected method by name; false when this type has no such method.
    bool callMethod(const std::string& method, const Value& argument);
    bool callMethod(const std::string& method);

    // Whether the component itself is switched on; components without a switch are always on.
    virtual bool isSwitchedOn() const { return true; }
    // Alive: awake, switched on and its object active in the world.
    bool isAlive() const { return alive_; }
    bool hasAwoken() const { return awoken_; }

protected:
    Component() = default;
    // Engine notifications, in the order the frame runs them.
    virtual void engineAwake() {}
    virtual void engineEnable() {}
    virtual void engineDisable() {}
    // The object left the world while this component was already switched off.
    virtual void engineDeactivated() {}
    virtual void engineDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    // The owner's transform, asked for on every hot path.
    Transform* transform_ = nullptr;
    bool awoken_ = false;
    bool alive_ = false;
};
