#pragma once
#include "engine/core/FieldReadContext.h"
#include "engine/core/Scenes.h"

#include <string>
#include <vector>

class Component;
class GameObject;

// Reads scene and prefab files into dormant objects. A bad file (syntax, unknown component or field, wrong
// type, dangling reference) gives one error with file, line, object path and field, and leaves nothing behind.
//
//   objects:
//     - name: Canvas            # also: tag, layer (name or number), active, position, rotation (Euler), scale
//       rect: true              # a UI object with a RectTransform
//       components:
//         - type: GameMenuManager
//           levelNum: 3
//           pausePanel: Canvas/PausePanel          # a reference by path ("#Type" picks a component)
//           bike: {prefab: bikes/male_0}          # a reference to a prefab template
//       children: [...]
//     - prefab: bikes/male_0    # an instance of a prefab, with the object keys above as overrides
//
// A prefab file holds one object entry at its top level.
class SceneReader final : public FieldReadContext {
public:
    // Builds `scene` from the parsed document of the file at `path`.
    static bool build(const Value& root, const std::string& path, Scene& scene, std::string& error);
    static GameObject* readPrefab(const std::string& path, std::string& error);
    // The scenes' builder, with the runtime's parsed scene documents kept between loads.
    static void install(Scenes& scenes);

    void error(const Value& at, const std::string& message) override;
    void deferReference(const Value& reference, ReferenceAssign assign) override;

private:
    SceneReader(std::string file, Scene* scene) : file_(std::move(file)), scene_(scene) {}
    GameObject* readObject(const Value& entry, GameObject* parent);
    GameObject* makeObject(const Value& entry, GameObject* parent);
    void readObjectKeys(const Value& entry, GameObject& object);
    void readComponents(const Value& list, GameObject& object, bool fromPrefab);
    void readComponent(const Value& entry, const std::string& typeName, int ordinal, GameObject& object,
                       bool fromPrefab);
    void readFields(const Value& entry, Component& component);
    void resolveReferences();
    GameObject* lookup(const Value& reference, std::string& componentType, std::string& why);
    void discard();

    struct Deferred {
        Value reference;
        ReferenceAssign assign;
        std::string objectPath;
        std::string field;
    };

    std::string file_;
    Scene* scene_;
    std::vector<GameObject*> roots_;
    std::vector<Deferred> deferred_;
    std::string objectPath_;
    std::string field_;
    std::string firstError_;
};
