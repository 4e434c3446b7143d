#pragma once
#include "engine/core/MonoBehaviour.h"

// Turns its object a little every frame, in its own space.
class Rotate : public MonoBehaviour {
public:
    static void reflect(Reflect<Rotate>& r);

protected:
    void Update() override;
};
