/*
 * Freezes the rigidbodies under this object on waking and frees them three seconds later, through
 * a delayed call that finds activate by its reflected name.
 */
#include "game/ride/RagDollEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr float holdSeconds = 3.0f;
}

void RagDollEnabler::reflect(Reflect<RagDollEnabler>& r) { r.method("activate", &RagDollEnabler::activate); }

void RagDollEnabler::Awake() {
    // The true argument takes in inactive children, so bones that are switched off are held too.
    for (Rigidbody* body : getComponentsInChildren<Rigidbody>(true)) {
        body->setDetectCollisions(false);
        body->setConstraints(RigidbodyConstraints::FreezeAll);
    }
    invoke("activate", holdSeconds);
}

// Collision detection stays off: the released bones only fall.
void RagDollEnabler::activate() {
    for (Rigidbody* body : getComponentsInChildren<Rigidbody>(true)) body->setConstraints(RigidbodyConstraints::None);
}

STUNTLINE_COMPONENT(RagDollEnabler);
