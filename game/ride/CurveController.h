#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Bends the rendered world through the renderer's global curvature values, swinging the bend from side
// to side on timers, and rolls the camera with it.
class CurveController : public MonoBehaviour {
public:
    static inline Ref<CurveController> Static;

    float startX = 0.0f;
    float startY = 0.0f;
    float CurveX = 0.0f;
    float CurveY = 0.0f;
    float TargetX = 0.0f;
    float TargetY = 0.0f;
    float EndX = 0.0f;
    float EndY = 0.0f;
    float SpeedToChange = 1.0f;
    float TimeToChange = 2.0f;
    float Distance = 0.0f;
    bool canUpdate = true;
    Ref<Transform> camTrans;

    static void reflect(Reflect<CurveController>& r);

    void XCurve() { TargetX = -TargetX; }
    void YCurve() { TargetY = -TargetY; }

protected:
    void Awake() override;
    void Update() override;

private:
    Quaternion cameraRoll() const;
};
