#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Turns its object at a steady rate, in its own or the world's axes.
class ObjectRotate : public MonoBehaviour {
public:
    enum class Space { World = 0, Self = 1 };

    Vector3 speedVector{0.0f};  // degrees per second
    Space space = Space::Self;

    static void reflect(Reflect<ObjectRotate>& r);

protected:
    void Update() override;
};

template <>
struct EnumNames<ObjectRotate::Space> {
    static std::vector<std::pair<std::string_view, ObjectRotate::Space>> all() {
        return {{"World", ObjectRotate::Space::World}, {"Self", ObjectRotate::Space::Self}};
    }
};
