#pragma once
#include "engine/core/MonoBehaviour.h"

// Spins scenery by its object's name: blades, fans, rotors, save points and tyres.
class rotationscript : public MonoBehaviour {
public:
    static void reflect(Reflect<rotationscript>& r);

protected:
    void Update() override;
};
