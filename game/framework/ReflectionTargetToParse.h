#pragma once
#include "engine/core/Reflect.h"

// Sample values for trying out field reading; nothing in the game reads them.
struct ReflectionTargetToParse {
    int first = 3;
    int second = 4;
    int third = 6;
    float fourth = 0.2f;
    float fifth = 0.5f;
    float sixth = 0.7f;

    static void reflect(Reflect<ReflectionTargetToParse>& r) {
        using T = ReflectionTargetToParse;
        r.field("first", &T::first)
            .field("second", &T::second)
            .field("third", &T::third)
            .field("fourth", &T::fourth)
            .field("fifth", &T::fifth)
            .field("sixth", &T::sixth);
    }
};
