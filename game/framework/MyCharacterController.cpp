/*
 * Turns the object by the pointer's angle around its place on the screen. Each Update polls the
 * drag first, which also refreshes the pointer position that pointerAngle reads. The press stores
 * an offset in startAngle and the drag subtracts it.
 */
#include "game/framework/MyCharacterController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

#include <cmath>

void MyCharacterController::reflect(Reflect<MyCharacterController>& r) {
    r.field("startAngle", &MyCharacterController::startAngle);
}

void MyCharacterController::Update() {
    switch (drag_.poll(gameObject())) {
        case PointerDrag::Phase::Pressed: {
            const Vector3 right = transform().right();
            startAngle = pointerAngle() - std::atan2(right.y, right.x) * Mathf::Rad2Deg;
            break;
        }
        case PointerDrag::Phase::Dragged:
            // Pressed at 30 degrees with the right vector along x, startAngle is 30; dragging to
            // 75 sets a turn of 45. The rotation is set outright, so any tilt is lost. The jump of
            // atan2 from 180 to -180 does no harm, as angles 360 apart give the same rotation.
            transform().setRotation(Rotation::angleAxis(pointerAngle() - startAngle, Vectors::up));
            break;
        case PointerDrag::Phase::None: break;
    }
}

// The pointer's angle round the object's place on the screen, in degrees.
float MyCharacterController::pointerAngle() const {
    Camera* camera = Camera::main();
    const Vector3 centre = camera ? camera->worldToScreenPoint(transform().position()) : Vector3(0.0f);
    const Vector2 offset = drag_.pointer() - Vector2(centre.x, centre.y);
    return std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
}

STUNTLINE_COMPONENT(MyCharacterController);
