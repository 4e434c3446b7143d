/*
 * Keeps the ball kinematic until the T key frees it, pushes it with a single force and schedules
 * this object's removal.
 */
#include "game/ride/ThrowBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float removeDelay = 5.0f;

}  // namespace

void ThrowBall::reflect(Reflect<ThrowBall>& r) { r.field("Ball", &ThrowBall::Ball).field("Force", &ThrowBall::Force); }

void ThrowBall::Start() {
    if (Ball) Ball->setIsKinematic(true);
}

void ThrowBall::Update() {
    if (!Input::getKeyDown(KeyCode::T) || !Ball) return;
    // Has to come before addForce, because a kinematic body does not respond to forces.
    Ball->setIsKinematic(false);
    Ball->addForce(-transform().forward() * static_cast<float>(Force));
    Object::destroy(&gameObject(), removeDelay);
}

STUNTLINE_COMPONENT(ThrowBall);
