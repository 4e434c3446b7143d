#pragma once
#include "engine/core/MonoBehaviour.h"

// Holds the ragdoll's bodies still for a moment after the ragdoll first wakes, then lets them go.
class RagDollEnabler : public MonoBehaviour {
public:
    static void reflect(Reflect<RagDollEnabler>& r);

    void activate();

protected:
    void Awake() override;
};
