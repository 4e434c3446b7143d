#pragma once
#include "engine/math/Vector.h"

class GameObject;

// Pointer presses and drags that start on an object, found by a ray from the main camera through the
// pointer into the object's collider. Poll it once per frame from the object's component.
class PointerDrag {
public:
    enum class Phase { None, Pressed, Dragged };

    Phase poll(const GameObject& object);
    Vector2 pointer() const { return pointer_; }
    // The pointer's movement since the previous frame of the drag, in screen pixels.
    Vector2 movement() const { return movement_; }

private:
    static bool pointerIsOver(const GameObject& object, const Vector2& pointer);

    bool held_ = false;
    Vector2 pointer_{0.0f};
    Vector2 movement_{0.0f};
};
