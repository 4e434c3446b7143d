#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

class GameObject;

// One rider of the framework's character selection, as the scene sets it.
struct players {
    Ref<GameObject> playerObject;
    int price = 0;
    std::vector<float> percentage;  // one fill per stat bar, 0 to 1
    std::vector<std::string> info;  // one text per info label

    static void reflect(Reflect<players>& r) {
        r.field("playerObject", &players::playerObject)
            .field("price", &players::price)
            .field("percentage", &players::percentage)
            .field("info", &players::info);
    }
};
