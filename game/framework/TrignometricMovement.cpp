/*
 * Moves and turns the object along waves around the pose noted in Start. Each Update computes the
 * full pose anew from that start and the clock, so errors do not add up, but position or rotation
 * changes made elsewhere are overwritten. The same sway function serves both, with its own
 * amounts, frequencies and sine flags.
 */
#include "game/framework/TrignometricMovement.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {

// start + amount × (sin or cos)(time × frequency), axis by axis.
Vector3 sway(const Vector3& start, const Vector3& amount, const Vector3& frequency, const bool (&useSine)[3]) {
    Vector3 out = start;
    for (int i = 0; i < 3; ++i) {
        // The phase is in radians: a frequency of 1 takes about 6.28 seconds for a full wave.
        const float phase = Time::time() * frequency[i];
        // At phase 0, a start of 5 and an amount of 2 give 5 with sine but 7 with cosine, so a
        // cosine axis begins at its far end.
        out[i] += amount[i] * (useSine[i] ? std::sin(phase) : std::cos(phase));
    }
    return out;
}

}  // namespace

void TrignometricMovement::reflect(Reflect<TrignometricMovement>& r) {
    using T = TrignometricMovement;
    r.field("MovementDistance", &T::MovementDistance)
        .field("MovementFrequency", &T::MovementFrequency)
        .field("CheckForSin_X_Move", &T::CheckForSin_X_Move)
        .field("CheckForSin_Y_Move", &T::CheckForSin_Y_Move)
        .field("CheckForSin_Z_Move", &T::CheckForSin_Z_Move)
        .field("RoationAngle", &T::RoationAngle)
        .field("RotationFrequency", &T::RotationFrequency)
        .field("CheckForSin_X_Rotate", &T::CheckForSin_X_Rotate)
        .field("CheckForSin_Y_Rotate", &T::CheckForSin_Y_Rotate)
        .field("CheckForSin_Z_Rotate", &T::CheckForSin_Z_Rotate);
}

void TrignometricMovement::Start() {
    // Must be noted before the first Update, which already moves the object.
    StartingPosition = transform().position();
    Startingrotation = transform().eulerAngles();
}

void TrignometricMovement::Update() {
    const bool moveSine[3] = {CheckForSin_X_Move, CheckForSin_Y_Move, CheckForSin_Z_Move};
    const bool turnSine[3] = {CheckForSin_X_Rotate, CheckForSin_Y_Rotate, CheckForSin_Z_Rotate};
    transform().setPosition(sway(StartingPosition, MovementDistance, MovementFrequency, moveSine));
    transform().setEulerAngles(sway(Startingrotation, RoationAngle, RotationFrequency, turnSine));
}

STUNTLINE_COMPONENT(TrignometricMovement);
