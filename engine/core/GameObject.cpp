/*
 * Owns a game object's components and works out when each is awake and alive from the object's
 * place in the hierarchy. Adding a component and switching an object or a component all lead to
 * refreshComponent, which calls the engine hooks when the state changes. World membership, scene
 * and asset status are read from the root object, so a child's own values don't count. Messages
 * and the searches by name or tag pass over inactive objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // Set before attach, which copies it into the component, so that the transform's own
    // transform() works too.
    transform_ = t.get();
    attach(std::move(t));
}

GameObject* GameObject::create(const std::string& name) { return Runtime::current().createObject(name, false); }
GameObject* GameObject::createUI(const std::string& name) { return Runtime::current().createObject(name, true); }

bool GameObject::activeInHierarchy() const {
    const GameObject* root = this;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.activeSelf_ || o.destroying_) return false;
        root = &o;
    }
    // Reached only when no object up to the root is switched off or being destroyed.
    return root->inWorld_ && !root->asset_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The new state must be stored before this, because the refresh reads it. Children keep their
    // own switches and only their components are refreshed.
    refreshHierarchy();
}

Scene* GameObject::scene() const { return transform_->root().gameObject().scene_; }
bool GameObject::isAsset() const { return transform_->root().gameObject().asset_; }

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->transform_ = transform_;
    // Components are held by pointer, so the address returned stays valid when this vector grows.
    components_.push_back(std::move(component));
    return components_.back().get();
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* added = attach(std::move(component));
    // On an active object the component wakes, and is enabled if switched on, before the caller
    // gets it back.
    refreshComponent(*added);
    return added;
}

Component* GameObject::componentOfType(const std::string& typeName) const {
    for (const auto& c : components_) {
        const TypeInfo* type = TypeRegistry::of(*c);
        // Compares the registered name exactly, so a base class name does not find a derived
        // component.
        if (type && type->name == typeName) return c.get();
    }
    return nullptr;
}

void GameObject::refreshComponent(Component& c) {
    bool active = activeInHierarchy();
    // Waking needs only an active object: a switched-off component is woken too, but stays not
    // alive. It happens once in a component's life.
    if (active && !c.awoken_) {
        // Marked before the hook, so a refresh started from inside engineAwake doesn't wake it a
        // second time.
        c.awoken_ = true;
        c.engineAwake();
        // The hook may have switched the object off, so the answer is worked out again.
        active = activeInHierarchy();
    }
    const bool shouldLive = active && c.awoken_ && c.isSwitchedOn();
    // A switched-off component is not disabled again, but what it runs still ends with its object.
    if (!active && c.awoken_ && !c.alive_) c.engineDeactivated();
    if (shouldLive == c.alive_) return;
    // Stored before the hooks, so a nested refresh compares with the new state and doesn't repeat
    // them.
    c.alive_ = shouldLive;
    if (shouldLive)
        c.engineEnable();
    else
        c.engineDisable();
}

void GameObject::refreshHierarchy() {
    // Indexed, and children copied: hooks may add components or reparent objects.
    for (size_t i = 0; i < components_.size(); ++i) refreshComponent(*components_[i]);
    // A child that a hook has moved to another parent is still in this copy; the parent check
    // below leaves it out.
    const auto children = transform_->children();
    for (Transform* child : children)
        if (child->parent() == transform_) child->gameObject().refreshHierarchy();
}

void GameObject::forEachInHierarchy(bool includeInactive, const Visit& visit) const {
    // The one walk up to the root; visitTree relies on the starting object being active when
    // inactive ones are left out.
    if (!includeInactive && !activeInHierarchy()) return;
    visitTree(includeInactive, visit);
}

// Below an active object a child is active when it is switched on, so an inactive subtree is skipped whole
// with no walk up for each object.
bool GameObject::visitTree(bool includeInactive, const Visit& visit) const {
    // A visitor that returns false ends the whole walk, as each level passes the false up.
    if (!visit(*this)) return false;
    for (const Transform* child : transform_->children()) {
        const GameObject& o = child->gameObject();
        if (!includeInactive && (!o.activeSelf_ || o.destroying_)) continue;
        if (!o.visitTree(includeInactive, visit)) return false;
    }
    return true;
}

void GameObject::sendMessage(const std::string& method, const Value& argument) {
    if (!activeInHierarchy()) return;
    // Copied: a receiver may add components.
    std::vector<MonoBehaviour*> receivers;
    // Only the object's activity has been checked, so switched-off behaviours on it are receivers
    // too.
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<MonoBehaviour*>(c.get())) receivers.push_back(b);
    for (MonoBehaviour* b : receivers) b->callMethod(method, argument);
}

void GameObject::broadcastMessage(const std::string& method, const Value& argument) {
    // Collected first, so receivers may change the tree. sendMessage checks activity again, so an
    // object switched off by an earlier receiver gets nothing.
    std::vector<GameObject*> targets;
    forEachInHierarchy(false, [&](const GameObject& o) {
        targets.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (GameObject* o : targets) o->sendMessage(method, argument);
}

GameObject* GameObject::find(const std::string& nameOrPath) {
    // "Bike" matches an active object at any depth. "Canvas/PausePanel" needs an active root named
    // Canvas, and the rest is looked up from its transform.
    const size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    // Names first: the activity check walks up the hierarchy.
    for (const auto& o : Runtime::current().objects()) {
        if (o->name_ != first) continue;
        if (slash == std::string::npos) {
            if (o->activeInHierarchy()) return o.get();
        } else if (!o->transform_->parent() && o->activeInHierarchy()) {
            Transform* t = o->transform_->find(nameOrPath.substr(slash + 1));
            // When the rest of the path fails under this root, the loop goes on to the next root
            // of the same name.
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
    // With several matches, the first in the runtime's object order wins.
    for (const auto& o : Runtime::current().objects())
        if (o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    // Stays empty when nothing matches.
    std::vector<GameObject*> found;
    for (const auto& o : Runtime::current().objects())
        if (o->tag_ == tag && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}
