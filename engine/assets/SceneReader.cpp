/*
 * Builds game objects from a parsed scene or prefab document in two passes. The first walks the
 * entries depth first: it makes an object, applies its keys, components and fields, then reads its
 * children, while references to other objects are put aside through deferReference. The second
 * pass resolves them once all objects exist, so a reference may point to an object further down
 * the file. objectPath_ and field_ follow the place being read so that error can name it. Only the
 * first error is kept, and if there is one the finished roots are destroyed.
 */
#include "engine/assets/SceneReader.h"

#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneDocuments.h"
#include "engine/assets/YamlDocument.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"

#include <map>
#include <set>

namespace {

// Keys that are handled elsewhere, such as name, rect and children, must be listed too, or
// readObjectKeys would report them as unknown.
const std::set<std::string> objectKeys = {"name",  "tag",  "layer",      "active",   "position", "rotation",
                                          "scale", "rect", "components", "children", "prefab"};

// The kind of transform is an argument of the object's creation, so it has to be known before the
// components are read: either `rect: true` or a RectTransform among the components asks for one.
bool declaresRect(const Value& entry) {
    if (const Value* rect = entry.find("rect"); rect && rect->asBool().value_or(false)) return true;
    if (const Value* components = entry.find("components"); components && components->isList())
        for (const Value& c : components->items())
            if (const Value* type = c.find("type"); type && type->text() == "RectTransform") return true;
    return false;
}

}  // namespace

bool SceneReader::build(const Value& root, const std::string& path, Scene& scene, std::string& error) {
    SceneReader reader(path, &scene);
    const Value* objects = root.find("objects");
    if (!root.isMap() || !objects || !objects->isList()) {
        reader.error(root, "a scene file needs a list of objects");
    } else {
        for (const Value& entry : objects->items()) reader.readObject(entry, nullptr);
        reader.resolveReferences();
    }
    // An error does not stop the walk or the resolving; success is decided here alone, by whether
    // one was recorded.
    if (reader.firstError_.empty()) return true;
    reader.discard();
    error = reader.firstError_;
    return false;
}

GameObject* SceneReader::readPrefab(const std::string& path, std::string& error) {
    Value root;
    if (!YamlDocument::readFile(path, root, error)) return nullptr;
    SceneReader reader(path, nullptr);
    GameObject* made = root.isMap() ? reader.readObject(root, nullptr) : nullptr;
    // When readObject has already said why it failed, this message is dropped, because error keeps
    // the first.
    if (!made) reader.error(root, "a prefab file holds one object");
    // Paths in a prefab file start at the name of the prefab's own root, the one entry in roots_.
    reader.resolveReferences();
    if (reader.firstError_.empty()) return made;
    reader.discard();
    error = reader.firstError_;
    return nullptr;
}

void SceneReader::install(Scenes& scenes) {
    // The lambda's copy of the shared pointer keeps the cache alive between loads, for as long as
    // the builder itself exists.
    auto documents = std::make_shared<SceneDocuments>();
    scenes.setBuilder([documents](Scene& scene, std::string& error) {
        const std::shared_ptr<const Value> root = documents->get(scene.path(), error);
        return root && build(*root, scene.path(), scene, error);
    });
}

void SceneReader::error(const Value& at, const std::string& message) {
    if (!firstError_.empty()) return;
    firstError_ = file_ + ":" + std::to_string(at.line());
    if (!objectPath_.empty()) firstError_ += ": object '" + objectPath_ + "'";
    if (!field_.empty()) firstError_ += ": field '" + field_ + "'";
    firstError_ += ": " + message;
}

// Path and field are copied now, because both have moved on by the time resolveReferences runs.
void SceneReader::deferReference(const Value& reference, ReferenceAssign assign) {
    deferred_.push_back({reference, std::move(assign), objectPath_, field_});
}

void SceneReader::discard() {
    Runtime& runtime = Runtime::current();
    for (GameObject* root : roots_) runtime.destroyImmediate(*root);
    roots_.clear();
}

GameObject* SceneReader::readObject(const Value& entry, GameObject* parent) {
    if (!entry.isMap()) {
        error(entry, "an object is a map of its keys, found " + entry.describe());
        return nullptr;
    }
    const std::string outerPath = objectPath_;
    GameObject* object = makeObject(entry, parent);
    if (!object) return nullptr;
    // The path is asked for after makeObject has set name and parent, so it includes the
    // ancestors. An error inside makeObject still carries the outer path: an unknown prefab among
    // the children is reported under the parent.
    objectPath_ = object->path();
    readObjectKeys(entry, *object);
    if (const Value* components = entry.find("components"))
        readComponents(*components, *object, entry.find("prefab") != nullptr);
    if (const Value* children = entry.find("children")) {
        if (!children->isList()) error(*children, "children must be a list");
        for (const Value& child : children->items()) readObject(child, object);
    }
    // Entries that follow this one belong to the parent again, and so must their errors.
    objectPath_ = outerPath;
    return object;
}

GameObject* SceneReader::makeObject(const Value& entry, GameObject* parent) {
    Runtime& runtime = Runtime::current();
    const Value* name = entry.find("name");
    GameObject* object = nullptr;
    if (const Value* prefab = entry.find("prefab")) {
        // A failure inside the prefab's file arrives here with that file's own place; error puts
        // the place of this entry in front, so the message shows both.
        std::string why;
        GameObject* source = runtime.module<PrefabLibrary>().load(prefab->text(), why);
        if (!source) {
            error(*prefab, why);
            return nullptr;
        }
        object = runtime.instantiateDormant(*source, scene_);
    } else {
        const std::string objectName = name && name->isScalar() ? name->text() : "GameObject";
        const bool rect = declaresRect(entry);
        object =
            scene_ ? runtime.createDormantObject(objectName, rect, *scene_) : runtime.createAsset(objectName, rect);
    }
    // This gives a prefab instance the name from its entry; without one it keeps the name it was
    // instantiated with.
    if (name && name->isScalar()) object->setName(name->text());
    // Only objects without a parent go into roots_, where lookup starts its paths and discard its
    // clean-up.
    if (parent)
        object->transform().setParent(&parent->transform(), false);
    else
        roots_.push_back(object);
    return object;
}

void SceneReader::readObjectKeys(const Value& entry, GameObject& object) {
    for (const auto& [key, value] : entry.entries()) {
        field_ = key;
        if (!objectKeys.count(key)) {
            error(value, "unknown object key '" + key + "'");
        } else if (key == "tag") {
            object.setTag(value.text());
        } else if (key == "layer") {
            // A value that reads as an integer is the layer's number, any other text is looked up
            // as a name. Both results pass the same check, so 31 is accepted and 32 is an error.
            const auto number = value.asInteger();
            const long long layer = number ? *number : LayerMask::nameToLayer(value.text());
            if (layer < 0 || layer > 31)
                error(value, "unknown layer " + value.describe());
            else
                object.setLayer(static_cast<int>(layer));
        } else if (key == "active") {
            bool active = true;
            // A value the codec refuses is not applied, here and for the vectors below; the object
            // keeps what it had.
            if (FieldCodec<bool>::read(value, active, *this)) object.setActive(active);
        } else if (key == "position") {
            Vector3 p{0.0f};
            if (FieldCodec<Vector3>::read(value, p, *this)) object.transform().setLocalPosition(p);
        } else if (key == "rotation") {
            Quaternion q = Vectors::identity;
            if (FieldCodec<Quaternion>::read(value, q, *this)) object.transform().setLocalRotation(q);
        } else if (key == "scale") {
            Vector3 s{1.0f};
            if (FieldCodec<Vector3>::read(value, s, *this)) object.transform().setLocalScale(s);
        }
    }
    field_.clear();
}

void SceneReader::readComponents(const Value& list, GameObject& object, bool fromPrefab) {
    if (!list.isList()) {
        error(list, "components must be a list");
        return;
    }
    std::map<std::string, int> seen;
    for (const Value& entry : list.items()) {
        const Value* type = entry.find("type");
        if (!entry.isMap() || !type || !type->isScalar()) {
            error(entry, "a component needs a type");
            continue;
        }
        // Each type counts for itself: entries of type Light, Light and Camera get the ordinals 0,
        // 1 and 0.
        readComponent(entry, type->text(), seen[type->text()]++, object, fromPrefab);
    }
}

namespace {

// n goes down only when the type name matches, since && tests that first. With n = 1 the first
// match lowers it to 0 and the second is returned; with fewer matches the result is null.
Component* nthOfType(const GameObject& object, const std::string& typeName, int n) {
    for (const auto& c : object.components()) {
        const TypeInfo* info = TypeRegistry::of(*c);
        if (info && info->name == typeName && n-- == 0) return c.get();
    }
    return nullptr;
}

}  // namespace

void SceneReader::readComponent(const Value& entry, const std::string& typeName, int ordinal, GameObject& object,
                                bool fromPrefab) {
    const TypeInfo* info = TypeRegistry::byName(typeName);
    if (!info) {
        error(*entry.find("type"), "unknown component '" + typeName + "'");
        return;
    }
    // Every object has its transform; a prefab instance's entries set fields on the components it has.
    const bool isTransform = typeName == "Transform" || typeName == "RectTransform";
    // Entries of a prefab instance are matched to its components by type and order. One past the
    // end is added as new: if the prefab has one Light, a second Light entry creates another. On a
    // plain object, every entry except a transform adds a component.
    Component* component = isTransform || fromPrefab ? nthOfType(object, typeName, ordinal) : nullptr;
    if (!component) {
        // A transform that was not found ends here even if its type has a factory, as an object's
        // transform is never added from an entry.
        if (!info->factory || isTransform) {
            error(*entry.find("type"), "the component '" + typeName + "' cannot be added in a scene file");
            return;
        }
        component = object.addComponent(info->factory());
    }
    readFields(entry, *component);
}

void SceneReader::readFields(const Value& entry, Component& component) {
    const TypeInfo& info = *TypeRegistry::of(component);
    for (const auto& [key, value] : entry.entries()) {
        if (key == "type") continue;
        field_ = key;
        // This name is taken before the type's own fields are searched, and only a Behaviour
        // accepts it.
        if (key == "enabled") {
            bool enabled = true;
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (!behaviour)
                error(value, "the component '" + info.name + "' has no enabled switch");
            else if (FieldCodec<bool>::read(value, enabled, *this))
                behaviour->setEnabled(enabled);
        } else if (const FieldInfo* f = info.field(key)) {
            // The reader passes itself as the context, through which a field can report errors or
            // defer a reference.
            f->read(info.fromComponent(&component), value, *this);
        } else {
            error(value, "the component '" + info.name + "' has no field '" + key + "'");
        }
    }
    field_.clear();
}

// Finds the target of a reference, either a prefab template or an object below the roots this
// reader made. On failure it returns null with the reason in `why`; componentType is filled only
// when the path has a '#'.
GameObject* SceneReader::lookup(const Value& reference, std::string& componentType, std::string& why) {
    if (reference.isMap()) {
        const Value* prefab = reference.find("prefab");
        if (!prefab) {
            why = "a reference is a path or {prefab: name}";
            return nullptr;
        }
        return Runtime::current().module<PrefabLibrary>().load(prefab->text(), why);
    }
    if (!reference.isScalar()) {
        why = "a reference is a path or {prefab: name}, found " + reference.describe();
        return nullptr;
    }
    std::string path = reference.text();
    // "Canvas/PausePanel#Image" becomes the path "Canvas/PausePanel" and the component type
    // "Image".
    if (const size_t hash = path.find('#'); hash != std::string::npos) {
        componentType = path.substr(hash + 1);
        path = path.substr(0, hash);
    }
    const size_t slash = path.find('/');
    // For "Canvas/PausePanel" this is "Canvas"; without a slash, substr takes the whole path.
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name, so when the rest of the path is not below this one the search
        // goes on to the next. A path without a slash takes the first root of that name.
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    why = "no object at '" + path + "'";
    return nullptr;
}

void SceneReader::resolveReferences() {
    for (Deferred& d : deferred_) {
        objectPath_ = d.objectPath;
        field_ = d.field;
        std::string componentType;
        std::string why;
        GameObject* target = lookup(d.reference, componentType, why);
        // The assignment runs only with a target and may still refuse it by returning false.
        // Either way the loop goes on to the remaining references.
        if (!target || !d.assign(target, componentType, why)) error(d.reference, why);
    }
    objectPath_.clear();
    field_.clear();
    deferred_.clear();
}
