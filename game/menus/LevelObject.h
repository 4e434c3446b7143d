#pragma once
#include "engine/core/MonoBehaviour.h"

// Marks a level's root object in a level scene; it has no state and does nothing.
class LevelObject : public MonoBehaviour {
public:
    static void reflect(Reflect<LevelObject>& r);
};
