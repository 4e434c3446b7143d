#pragma once
#include "engine/core/MonoBehaviour.h"

// A layout helper of the scene editor; it does nothing while the game runs.
class Scaler : public MonoBehaviour {
public:
    static void reflect(Reflect<Scaler>&) {}
};
