/*
 * Turns the raw mouse state into press and drag phases for one object. A press counts if the ray
 * from the pointer hits the object; held_ then carries the drag on until the button is up, even
 * when the pointer leaves the object.
 */
#include "game/framework/PointerDrag.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

PointerDrag::Phase PointerDrag::poll(const GameObject& object) {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 now{mouse.x, mouse.y};
    movement_ = now - pointer_;
    pointer_ = now;
    if (Input::getMouseButtonDown(0)) {
        held_ = pointerIsOver(object, now);
        // The pointer may have travelled far since the last poll; that distance is not part of the
        // drag.
        movement_ = Vector2(0.0f);
        return held_ ? Phase::Pressed : Phase::None;
    }
    if (!Input::getMouseButton(0)) held_ = false;
    return held_ ? Phase::Dragged : Phase::None;
}

bool PointerDrag::pointerIsOver(const GameObject& object, const Vector2& pointer) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    const Ray ray = camera->screenPointToRay({pointer.x, pointer.y, 0.0f});
    RaycastHit hit;
    if (!Physics::raycast(ray.origin, ray.direction, hit)) return false;
    // A collider on a child counts as the object too.
    return hit.collider &&
           (&hit.collider->gameObject() == &object || hit.collider->transform().isChildOf(object.transform()));
}
