/*
 * Offsets a transform at random while the static shake time is above zero. Setting
 * CameraShake::shake from anywhere starts it; Update() counts the time down and then returns the
 * transform to the local position stored in OnEnable().
 */
#include "game/framework/CameraShake.h"

#include "engine/core/ClassState.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

const ClassState::Registrar reset{[] { CameraShake::shake = 0.0f; }};

Vector3 insideUnitSphere() {
    // Draws points in a cube and rejects those outside the unit sphere, which keeps the spread
    // even in all directions. About 52% of draws pass, so two tries are typical.
    for (;;) {
        const Vector3 p{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void CameraShake::reflect(Reflect<CameraShake>& r) {
    r.field("camTransform", &CameraShake::camTransform)
        .field("shakeAmount", &CameraShake::shakeAmount)
        .field("decreaseFactor", &CameraShake::decreaseFactor);
}

void CameraShake::Awake() {
    // Has to happen before OnEnable(), which reads through camTransform without a check.
    if (!camTransform) camTransform = &transform();
}

void CameraShake::OnEnable() { originalPos_ = camTransform->localPosition(); }

void CameraShake::Update() {
    // Paused and slowed-down moments hold the camera still.
    if (Time::timeScale() != 1.0f) return;
    if (shake > 0.0f) {
        // The offset is added to the stored position, not the current one, so the camera cannot
        // drift away.
        camTransform->setLocalPosition(originalPos_ + insideUnitSphere() * shakeAmount);
        // With shake at 0.5 and a decreaseFactor of 2 the shaking lasts about 0.25 s.
        shake -= Time::deltaTime() * decreaseFactor;
    } else {
        // Written on every quiet frame, so another script's change to this local position is
        // overwritten. A new resting place is picked up only on the next enable.
        camTransform->setLocalPosition(originalPos_);
    }
}

STUNTLINE_COMPONENT(CameraShake);
