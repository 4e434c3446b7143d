#pragma once
#include "engine/core/MonoBehaviour.h"

// Moves its object one unit forward every frame, in its own axes.
class mivngscript : public MonoBehaviour {
public:
    static void reflect(Reflect<mivngscript>& r);

protected:
    void Update() override;
};
