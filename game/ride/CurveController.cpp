/*
 * Drives the shader's global curvature so that the bend swings on both axes, and tilts the camera
 * to match. Awake picks a small random starting bend, sets the targets and starts two repeating
 * timers that flip the sign of TargetX and TargetY. Update eases CurveX and CurveY towards those
 * targets and publishes them; the camera's roll is derived from CurveX alone.
 */
#include "game/ride/CurveController.h"

#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace {

constexpr float startSpread = 0.002f;
constexpr float rollPerCurve = 2000.0f;
constexpr float rollSpeed = 10.0f;
constexpr float xPeriods = 4.0f;

const ClassState::Registrar reset{[] { CurveController::Static = nullptr; }};

void setBend(float x, float y) {
    Shader::setGlobalFloat("_CurvatureX", x);
    Shader::setGlobalFloat("_CurvatureY", y);
}

}  // namespace

void CurveController::reflect(Reflect<CurveController>& r) {
    r.field("startX", &CurveController::startX)
        .field("startY", &CurveController::startY)
        .field("CurveX", &CurveController::CurveX)
        .field("CurveY", &CurveController::CurveY)
        .field("TargetX", &CurveController::TargetX)
        .field("TargetY", &CurveController::TargetY)
        .field("EndX", &CurveController::EndX)
        .field("EndY", &CurveController::EndY)
        .field("SpeedToChange", &CurveController::SpeedToChange)
        .field("TimeToChange", &CurveController::TimeToChange)
        .field("Distance", &CurveController::Distance)
        .field("canUpdate", &CurveController::canUpdate)
        .field("camTrans", &CurveController::camTrans)
        .method("XCurve", &CurveController::XCurve)
        .method("YCurve", &CurveController::YCurve);
}

void CurveController::Awake() {
    startX = Random::range(-startSpread, startSpread);
    startY = Random::range(-startSpread, startSpread);
    if (Camera* camera = Camera::main()) camTrans = &camera->transform();
    CurveX = TargetX = startX;
    CurveY = TargetY = startY;
    setBend(CurveX, CurveY);
    TargetX = EndX;
    TargetY = -EndY;
    // With the default TimeToChange of 2, the x target flips every 8 seconds and the y target
    // every 2. Both timers call by name, so the methods must stay registered in reflect.
    invokeRepeating("XCurve", xPeriods * TimeToChange, xPeriods * TimeToChange);
    invokeRepeating("YCurve", TimeToChange, TimeToChange);
    Static = this;
    if (camTrans) camTrans->setLocalRotation(cameraRoll());
    // The target bend is published here, while CurveX and CurveY still hold the random start. With
    // canUpdate off, Update never replaces it.
    setBend(TargetX, TargetY);
    Shader::setGlobalFloat("_Dist", Distance);
}

Quaternion CurveController::cameraRoll() const {
    const Vector3 euler = camTrans->localEulerAngles();
    // Pitch and yaw are kept and only the roll changes: a CurveX of 0.002 gives 4 degrees. Callers
    // must check camTrans first, since it is used here without a test.
    return Rotation::euler(euler.x, euler.y, CurveX * rollPerCurve);
}

void CurveController::Update() {
    if (!canUpdate) return;
    // This is a share of the remaining gap, not a fixed step: at speed 1 and a 0.02 second frame,
    // the bend covers 2 percent of what is left, so it slows as it nears the target.
    const float t = SpeedToChange * Time::deltaTime();
    CurveX = Mathf::lerp(CurveX, TargetX, t);
    CurveY = Mathf::lerp(CurveY, TargetY, t);
    setBend(CurveX, CurveY);
    Shader::setGlobalFloat("_Dist", Distance);
    if (camTrans)
        camTrans->setLocalRotation(
            Rotation::slerp(camTrans->localRotation(), cameraRoll(), Time::deltaTime() * rollSpeed));
}

STUNTLINE_COMPONENT(CurveController);
