#pragma once
#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

// Base of everything a Ref can point at. The life token expires when the object is freed,
// which is how references learn that their target is gone.
class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return instanceId_; }
    std::weak_ptr<void> lifeToken() const { return lifeToken_; }
    // Marked by destroy(); the object is freed at the end of the frame.
    bool isDestroyRequested() const { return destroyRequested_; }

    virtual const std::string& objectName() const = 0;

    // A copy of the object and its hierarchy, with the reflected fields of every component, active as
    // the original is, in the active scene (or under `parent`).
    static GameObject* instantiate(const GameObject& original);
    static GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation);
    static GameObject* instantiate(const GameObject& original, Transform* parent);
    // Copies the component's object and returns the copy's matching component.
    template <class T>
    static T* instantiate(const T& component);
    // Freed at the end of the frame (or after `delay` seconds of game time).
    static void destroy(Object* object, float delay = 0.0f);
    // Moves the object's root to the scene that no load unloads.
    static void dontDestroyOnLoad(Object* object);
    template <class T>
    static T* findObjectOfType();
    template <class T>
    static std::vector<T*> findObjectsOfType();

protected:
    // Every active object of the world, tree by tree from the roots, inactive subtrees skipped whole.
    static void forEachActiveObject(const std::function<void(GameObject&)>& visit);

private:
    friend class Runtime;
    std::shared_ptr<char> lifeToken_;
    int instanceId_;
    bool destroyRequested_ = false;
};
