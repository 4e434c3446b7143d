#pragma once
#include "engine/core/MonoBehaviour.h"

// Marks meshes that the scene's author combined ahead of time; it does nothing while the game runs.
class SimpleMeshCombineMaster : public MonoBehaviour {
public:
    static void reflect(Reflect<SimpleMeshCombineMaster>&) {}
};
