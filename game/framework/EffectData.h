/*
 * A plain record with no behaviour of its own: reflect binds its members to string names, so data
 * can be read into it by name.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/Vector.h"

#include <string>

class GameObject;

// Where and when an effect appears, and how it sorts against the sprites around it.
struct EffectData {
    Ref<GameObject> effectObject;
    float time = 0.0f;
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    // One, not zero like the vectors above: an entry that sets no scale keeps the effect at its
    // own size instead of collapsing it.
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::string sortingLayer;
    int sortingOrder = 0;

    static void reflect(Reflect<EffectData>& r) {
        r.field("effectObject", &EffectData::effectObject)
            .field("time", &EffectData::time)
            .field("position", &EffectData::position)
            .field("rotation", &EffectData::rotation)
            .field("scale", &EffectData::scale)
            .field("sortingLayer", &EffectData::sortingLayer)
            .field("sortingOrder", &EffectData::sortingOrder);
    }
};
