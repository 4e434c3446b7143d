#pragma once
#include "engine/core/MonoBehaviour.h"

// Shows a UI rectangle's position to the scene's author; it does nothing while the game runs.
class showRectPosition : public MonoBehaviour {
public:
    static void reflect(Reflect<showRectPosition>&) {}
};
