#pragma once

template <class T>
class Reflect;

// A spring and damper pulling towards a target (an angle for hinges, a travel fraction for wheels).
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;

    static void reflect(Reflect<JointSpring>& r);
};
