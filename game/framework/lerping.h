#pragma once
#include "engine/core/MonoBehaviour.h"

// An unclamped blend of two numbers, for animation events and other scripts.
class lerping : public MonoBehaviour {
public:
    static void reflect(Reflect<lerping>& r);

    float ULerp(float from, float to, float value) const;
};
