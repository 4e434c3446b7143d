/*
 * Names the spring's three values for reflection, so that they can be reached by name.
 */
#include "engine/physics/JointSpring.h"

#include "engine/core/Reflect.h"

void JointSpring::reflect(Reflect<JointSpring>& r) {
    r.field("spring", &JointSpring::spring)
        .field("damper", &JointSpring::damper)
        .field("targetPosition", &JointSpring::targetPosition);
}
