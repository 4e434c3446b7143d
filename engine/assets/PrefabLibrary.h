#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

#include <map>
#include <set>
#include <string>

class GameObject;

// Prefab templates by name ("bikes/male_0" is assets/prefabs/bikes/male_0.yaml), each read once per runtime.
class PrefabLibrary final : public EngineModule {
public:
    GameObject* load(const std::string& name, std::string& error);

private:
    std::map<std::string, Ref<GameObject>> templates_;
    std::set<std::string> reading_;
};
