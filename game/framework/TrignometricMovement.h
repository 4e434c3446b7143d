#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Sways its object about where it started: each axis of position and rotation on a sine or a cosine.
class TrignometricMovement : public MonoBehaviour {
public:
    Vector3 MovementDistance{0.0f};
    Vector3 MovementFrequency{0.0f};
    bool CheckForSin_X_Move = false, CheckForSin_Y_Move = false, CheckForSin_Z_Move = false;
    Vector3 RoationAngle{0.0f};
    Vector3 RotationFrequency{0.0f};
    bool CheckForSin_X_Rotate = false, CheckForSin_Y_Rotate = false, CheckForSin_Z_Rotate = false;
    Vector3 StartingPosition{0.0f};
    Vector3 Startingrotation{0.0f};

    static void reflect(Reflect<TrignometricMovement>& r);

protected:
    void Start() override;
    void Update() override;
};
