/*
 * Places the ride camera at its target plus a blended offset and sets the field of view from the
 * target's height. UpdateCam is the whole step: it checks the Stop or Follow state, then moves the
 * camera, then blends the offset that the next call will use. A respawn event puts the state back
 * to Follow. Blends advance by a full deltaTime per call, so calling UpdateCam twice in a frame
 * moves them further than calling it once.
 */
#include "game/ride/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/base/Extensions.h"
#include "game/base/KivEvents.h"

#include <cmath>

namespace {

constexpr float offsetBlendRate = 1.5f;
constexpr float heightBlendRate = 100.0f;
constexpr float yawDegrees = 34.0f;
constexpr float lowFieldOfView = 55.0f;
constexpr float highFieldOfView = 70.0f;
constexpr float highTargetHeight = 15.0f;

// Turns a towards b by the fraction t of the angle between them, blending the lengths linearly.
Vector3 slerp(const Vector3& a, const Vector3& b, float t) {
    // The caller passes deltaTime times 1.5, which exceeds 1 in a frame longer than about 0.67
    // seconds; the clamp stops the offset from overshooting.
    t = Mathf::clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector of no length has no direction, and normalising it would divide by zero.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return a + (b - a) * t;
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
    const float between = std::acos(Mathf::clamp(glm::dot(from, to), -1.0f, 1.0f));
    const float length = Mathf::lerp(lengthA, lengthB, t);
    // Nearly parallel or opposite directions have no stable arc: blend straight across.
    if (between < 1e-5f || std::sin(between) < 1e-5f) return a + (b - a) * t;
    // The sine weights keep the result at unit length: halfway across a right angle each weight is
    // about 0.707.
    const Vector3 direction = (from * std::sin((1.0f - t) * between) + to * std::sin(t * between)) / std::sin(between);
    return direction * length;
}

}  // namespace

void CameraController::reflect(Reflect<CameraController>& r) {
    r.inherit<Kiv>()
        .field("target", &CameraController::target)
        .field("offset", &CameraController::offset)
        .field("followPlayer", &CameraController::followPlayer)
        .field("changeOffset", &CameraController::changeOffset)
        .field("HeightToStop", &CameraController::HeightToStop)
        .method("UpdateCam", &CameraController::UpdateCam)
        .method("SetHeightToStop", &CameraController::SetHeightToStop);
}

void CameraController::OnEnable() {
    KivEvents::OnPlayerRespawn.subscribe(this, &CameraController::onPlayerRespawn);
    Kiv::OnEnable();
}

void CameraController::OnDisable() {
    KivEvents::OnPlayerRespawn.unsubscribe(this, &CameraController::onPlayerRespawn);
    Kiv::OnDisable();
}

void CameraController::onPlayerRespawn(const Sender&, const EventArgs&) { followPlayer = followplayerState::Follow; }

void CameraController::Start() {
    followPlayer = followplayerState::Follow;
    transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
}

void CameraController::Update() { UpdateCam(); }

void CameraController::UpdateCam() {
    if (!target) return;
    const float height = transform().position().y;
    // While stopped, the camera neither follows nor blends its offset, so only a respawn or an
    // outside move can release it.
    if (followPlayer == followplayerState::Stop) {
        // Resumes from the next update once something has lifted the camera again.
        if (height > HeightToStop) followPlayer = followplayerState::Follow;
        return;
    }
    // The new state takes effect on the next call; this one still follows.
    if (height < HeightToStop) followPlayer = followplayerState::Stop;
    follow();
    chooseOffset();
}

void CameraController::follow() {
    const Vector3 goal = target->position();
    // Only the height is smoothed, through followY, while x and z are copied directly from the
    // target.
    followY = Mathf::lerp(followY, goal.y + offset.y, Time::deltaTime() * heightBlendRate);
    transform().setPosition({goal.x + offset.x, followY, goal.z + offset.z});
    if (Camera* camera = Camera::main())
        camera->setFieldOfView(
            Extensions::Remap(goal.y, 0.0f, highTargetHeight, lowFieldOfView, highFieldOfView, true));
}

void CameraController::chooseOffset() {
    // The keys set a fixed choice instead of toggling it, so reading the same press in a second
    // call changes nothing. Alt wins if both go down together.
    if (Input::getKeyDown(KeyCode::Space)) changeOffset = true;
    if (Input::getKeyDown(KeyCode::LeftAlt)) changeOffset = false;
    offset = slerp(offset, changeOffset ? farOffset : nearOffset, Time::deltaTime() * offsetBlendRate);
}

STUNTLINE_COMPONENT(CameraController);
