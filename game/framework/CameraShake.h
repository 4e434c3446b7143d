#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

// Shakes the camera while the class-level shake time lasts, then settles it back where it was.
class CameraShake : public MonoBehaviour {
public:
    static inline float shake = 0.0f;

    Ref<Transform> camTransform;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

    static void reflect(Reflect<CameraShake>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Vector3 originalPos_{0.0f};
};
