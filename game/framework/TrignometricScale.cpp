/*
 * Swings each axis of the scale on a sine around the scale noted in Start, computed afresh each
 * frame so that it does not drift.
 */
#include "game/framework/TrignometricScale.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

void TrignometricScale::reflect(Reflect<TrignometricScale>& r) {
    r.field("Speed", &TrignometricScale::Speed).field("Frequency", &TrignometricScale::Frequency);
}

void TrignometricScale::Start() { startScale_ = transform().localScale(); }

void TrignometricScale::Update() {
    Vector3 scale = startScale_;
    // Speed is the size of the swing: 0.2 on a scale of 1 goes between 0.8 and 1.2.
    for (int i = 0; i < 3; ++i) scale[i] += Speed[i] * std::sin(Time::timeSinceLevelLoad() * Frequency[i]);
    transform().setLocalScale(scale);
}

STUNTLINE_COMPONENT(TrignometricScale);
