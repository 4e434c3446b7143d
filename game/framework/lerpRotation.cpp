/*
 * Blends from the current rotation towards the target each frame, by a share that grows with the
 * game clock, not with time since enabling.
 */
#include "game/framework/lerpRotation.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

#include <algorithm>

void lerpRotation::reflect(Reflect<lerpRotation>& r) {
    r.field("_targetRotation", &lerpRotation::_targetRotation).field("speed", &lerpRotation::speed);
}

void lerpRotation::Update() {
    constexpr float snapAfterSeconds = 20.0f;
    if (Time::time() >= snapAfterSeconds) {
        transform().setRotation(_targetRotation);
        return;
    }
    // With the default speed, 10 s gives 0.5, so each frame covers half of what remains; the cap
    // prevents overshoot.
    const float factor = std::min(Time::time() * speed, 1.0f);
    transform().setRotation(Rotation::slerp(transform().rotation(), _targetRotation, factor));
}

STUNTLINE_COMPONENT(lerpRotation);
