/*
 * Builds the view and projection matrices from the camera's settings and converts points between
 * world, viewport and screen. Screen conversions go through the viewport ones, and both directions
 * share the same vertical angle and aspect, so they undo each other. Matrices and aspect are
 * computed on each call from the current transform and screen size, so nothing needs refreshing
 * after a change. A registry filled by the constructor and emptied by the destructor lets main()
 * search cameras without walking the scene.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

void Camera::reflect(Reflect<Camera>& r) {
    r.field("fieldOfView", &Camera::fieldOfView_)
        .field("widthFitAspect", &Camera::widthFitAspect_)
        .field("nearClipPlane", &Camera::nearClipPlane_)
        .field("farClipPlane", &Camera::farClipPlane_)
        .field("allowHDR", &Camera::allowHDR_)
        .field("backgroundColor", &Camera::backgroundColor_)
        .field("clearFlags", &Camera::clearFlags_)
        .field("depth", &Camera::depth_)
        .field("orthographic", &Camera::orthographic_)
        .field("orthographicSize", &Camera::orthographicSize_)
        .field("cullingMask", &Camera::cullingMask_);
}

STUNTLINE_COMPONENT(Camera);

namespace {

// Every camera there is, in creation order: games ask for the main one every frame, and a scene holds few
// cameras among thousands of objects.
std::vector<Camera*>& cameraRegistry() {
    // A local static is built on first use, so it exists before the first camera registers.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() { cameraRegistry().push_back(this); }

// Erasing keeps the order of the rest, and main() relies on it to pick the earliest match.
Camera::~Camera() { std::erase(cameraRegistry(), this); }

Camera* Camera::main() {
    for (Camera* camera : cameraRegistry())
        if (camera->isAlive() && camera->gameObject().tag() == "MainCamera" && camera->gameObject().activeInHierarchy())
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (const auto& object : Runtime::current().objects())
        for (Camera* camera : object->getComponents<Camera>())
            if (camera->isAlive()) cameras.push_back(camera);
    // A stable sort keeps cameras of equal depth in the order they were collected.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

// At least one pixel, so a screen of size 0 cannot make aspect() or the screen conversions divide
// by zero.
int Camera::pixelWidth() const { return std::max(Screen::width(), 1); }
int Camera::pixelHeight() const { return std::max(Screen::height(), 1); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::verticalFieldOfView() const {
    if (widthFitAspect_ <= 0.0f) return fieldOfView_;
    // Scales the half-angle's tangent, not the angle, to keep the width. At 60 degrees with a fit
    // aspect of 16:9, a 4:3 screen gives 0.577 * 1.333 = 0.770, so about 75.2 degrees vertically.
    const float halfTan = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f) * widthFitAspect_ / aspect();
    return 2.0f * std::atan(halfTan) * Mathf::Rad2Deg;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled parent does not stretch the view.
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane_, farClipPlane_);
    }
    // Left-handed with depth from -1 to 1: the camera looks along +Z, and the clip range is
    // OpenGL's.
    return glm::perspectiveLH_NO(verticalFieldOfView() * Mathf::Deg2Rad, aspect(), nearClipPlane_, farClipPlane_);
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // A point level with the camera has w 0 in perspective. Points behind it still get x and y, so
    // callers must check for a negative z, which is the distance ahead and not a clip depth.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    const Vector3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::viewportToWorldPoint(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    // Half the view's extent at the given distance.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : viewport.z * std::tan(verticalFieldOfView() * Mathf::Deg2Rad * 0.5f);
    const Vector3 view{ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z};
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(view, 1.0f));
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    return viewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::screenPointToRay(const Vector3& screen) const {
    // Two depths under the same pixel give the direction for both projections: fanned out in
    // perspective, parallel in orthographic. The ray starts on the near plane, not at the camera.
    const Vector3 nearPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane_});
    const Vector3 farPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane_ + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}
