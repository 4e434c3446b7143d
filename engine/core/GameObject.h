#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Value.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class Scene;

// An object of the world: a name, a tag, a layer, an activity switch, a transform and its other components.
class GameObject final : public Object {
public:
    // A new, active object in the active scene.
    static GameObject* create(const std::string& name = "New Game Object");
    // As create, with a RectTransform in place of the Transform (UI objects).
    static GameObject* createUI(const std::string& name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& objectName() const override { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer;
        SceneChanges::note();
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene* scene() const;
    // The object path from its root, e.g. "Canvas/PausePanel/Resume".
    std::string path() const;
    // Prefab templates live outside every scene and never run.
    bool isAsset() const;

    template <class T>
    T* addComponent();
    Component* addComponent(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* componentOfType(const std::string& typeName) const;

    // Calls `method` on every component of this object that has it; no receiver is not an error, and an
    // inactive object receives nothing.
    void sendMessage(const std::string& method, const Value& argument = {});
    // As sendMessage, on this object and all its active descendants.
    void broadcastMessage(const std::string& method, const Value& argument = {});

    // Active objects only, as the component engine does. A name with '/' is a path from a root.
    static GameObject* find(const std::string& nameOrPath);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

    // Engine: bring a component's lifecycle in line with its switch and this object's activity.
    void refreshComponent(Component& component);
    void refreshHierarchy();

private:
    friend class Object;
    friend class Runtime;
    friend class Transform;
    using Visit = std::function<bool(const GameObject&)>;
    GameObject(std::string name, bool rect);
    // Adds without running any hook (the object is being built).
    Component* attach(std::unique_ptr<Component> component);
    // This object and its descendants, depth first, until `visit` returns false.
    void forEachInHierarchy(bool includeInactive, const Visit& visit) const;
    bool visitTree(bool includeInactive, const Visit& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Set on roots that are in the world (not building, not templates, not being destroyed).
    bool inWorld_ = false;
    bool asset_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

#include "engine/core/Transform.h"

template <class T>
T* GameObject::addComponent() {
    return static_cast<T*>(addComponent(std::make_unique<T>()));
}

// The component as a T, or null. Searches by type ask this of every component they pass, and a dynamic_cast
// walks the class tree comparing names, so whether a component class is a T is remembered per class; a
// component class known to be one is cast down directly.
template <class T>
T* componentAs(Component* component) {
    static std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* type = &typeid(*component);
    auto known = isT.find(type);
    if (known == isT.end()) known = isT.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    if (!known->second) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = componentAs<T>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInHierarchy(includeInactive, [&](const GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    forEachInHierarchy(includeInactive, [&](const GameObject& o) {
        for (T* t : o.getComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return owner_->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

template <class T>
T* Object::instantiate(const T& component) {
    const GameObject& original = component.gameObject();
    GameObject* copy = instantiate(original);
    const auto& originals = original.components();
    for (size_t i = 0; i < originals.size(); ++i)
        if (originals[i].get() == &component && i < copy->components().size())
            return dynamic_cast<T*>(copy->components()[i].get());
    return nullptr;
}

// The answers are in creation order, as the object list holds them, whatever the trees' order.
template <class T>
std::vector<T*> Object::findObjectsOfType() {
    std::vector<std::pair<int, T*>> matches;
    forEachActiveObject([&](GameObject& o) {
        for (const auto& c : o.components())
            if (T* t = componentAs<T>(c.get())) matches.emplace_back(o.instanceId(), t);
    });
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> found;
    found.reserve(matches.size());
    for (const auto& match : matches) found.push_back(match.second);
    return found;
}

template <class T>
T* Object::findObjectOfType() {
    T* first = nullptr;
    int firstId = std::numeric_limits<int>::max();
    forEachActiveObject([&](GameObject& o) {
        if (o.instanceId() >= firstId) return;
        for (const auto& c : o.components()) {
            if (T* t = componentAs<T>(c.get())) {
                first = t;
                firstId = o.instanceId();
                return;
            }
        }
    });
    return first;
}
