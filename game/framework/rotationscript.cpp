/*
 * Turns an object every frame by each table rule whose part occurs in its name. The match is a
 * case-sensitive substring search, and a name that matches no rule stays still.
 */
#include "game/framework/rotationscript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <string>

namespace {

struct Spin {
    const char* part;
    float degreesPerSecond;
    Vector3 axis;
};

// Every rule is tried, so a name with several parts turns by each of them.
constexpr Vector3 forward{0, 0, 1}, up{0, 1, 0}, down{0, -1, 0}, left{-1, 0, 0};
// Rules apply in table order and their turns add up: a name holding both "Blade" and "fan" turns
// 60 degrees a second about forward.
const Spin spins[] = {
    {"Blade", 30, forward},  {"3B", 30, forward},
    {"fan", 30, forward},    {"2B", 30, up},
    {"Lamba", 50, forward},  {"cross", 50, up},
    {"Main_Rotor", 500, up}, {"Save Point 1", 50, down},
    {"Save Poin2", 20, up},  {"Main_Roto1", 500, forward},
    {"tyre", 10000, left},
};

}  // namespace

void rotationscript::reflect(Reflect<rotationscript>&) {}

void rotationscript::Update() {
    const std::string& name = gameObject().name();
    for (const Spin& spin : spins)
        if (name.find(spin.part) != std::string::npos)
            transform().rotate(spin.axis * (spin.degreesPerSecond * Time::deltaTime()));
}

STUNTLINE_COMPONENT(rotationscript);
