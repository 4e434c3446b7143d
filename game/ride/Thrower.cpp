/*
 * A collider whose tag contains "Player" makes the linked ball take one impulse along negative
 * world Z; nothing is remembered, so each new entry pushes the ball again.
 */
#include "game/ride/Thrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float throwImpulse = 1500.0f;

}  // namespace

void Thrower::reflect(Reflect<Thrower>& r) { r.field("BallRigidBody", &Thrower::BallRigidBody); }

void Thrower::OnTriggerEnter(Collider* other) {
    if (other->gameObject().tag().find("Player") == std::string::npos || !BallRigidBody) return;
    BallRigidBody->addForce({0.0f, 0.0f, -throwImpulse}, ForceMode::Impulse);
}

STUNTLINE_COMPONENT(Thrower);
