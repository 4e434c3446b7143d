#pragma once
#include "engine/core/MonoBehaviour.h"

// A developer key: R reloads the scene being played.
class RestartLevel : public MonoBehaviour {
public:
    static void reflect(Reflect<RestartLevel>& r);

protected:
    void Update() override;
};
