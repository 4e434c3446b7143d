#pragma once
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

// Small shared helpers of the framework.
class KivHelper {
public:
    // Waits `seconds` of scaled game time, then calls `callback` once. Start it on the component it belongs to.
    static Routine waitThenCallback(float seconds, std::function<void()> callback);

    template <class T>
    static const T& GetOneFromArray(const std::vector<T>& items) {
        return items[static_cast<size_t>(Random::range(0, static_cast<int>(items.size())))];
    }
};
