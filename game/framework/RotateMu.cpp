/*
 * Start takes the parent of the main camera as the rig, and Update turns that rig while a drag
 * that began on this object goes on. A camera without a parent leaves no rig, and drags then turn
 * nothing.
 */
#include "game/framework/RotateMu.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {
// The horizontal mouse axis: pixels moved this frame at the usual axis sensitivity.
constexpr float mouseAxisPerPixel = 0.1f;
}  // namespace

void RotateMu::reflect(Reflect<RotateMu>& r) { r.field("cameraRig", &RotateMu::cameraRig); }

void RotateMu::Start() {
    if (Camera* camera = Camera::main()) cameraRig = camera->transform().parent();
}

void RotateMu::Update() {
    if (drag_.poll(gameObject()) != PointerDrag::Phase::Dragged) return;
    Debug::log("Hahaha");
    const float mouseX = drag_.movement().x * mouseAxisPerPixel;
    // A drag of 10 pixels to the right gives mouseX 1 and a turn of -2 degrees.
    if (cameraRig) cameraRig->rotate({0.0f, -2.0f * mouseX, 0.0f}, true);
}

STUNTLINE_COMPONENT(RotateMu);
