/*
 * Start schedules InverseSpeed, which flips the goal speed rotateSpeed; Update eases catchUp
 * towards that goal and adds it to the angle.
 */
#include "game/framework/pingPongRotate.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

void pingPongRotate::reflect(Reflect<pingPongRotate>& r) {
    r.field("InvokeTime", &pingPongRotate::InvokeTime)
        .field("rotateSpeed", &pingPongRotate::rotateSpeed)
        .field("catchUpSpeed", &pingPongRotate::catchUpSpeed)
        .field("catchUp", &pingPongRotate::catchUp)
        .field("rotar", &pingPongRotate::rotar)
        .method("InverseSpeed", &pingPongRotate::InverseSpeed);
}

void pingPongRotate::Start() { invokeRepeating("InverseSpeed", InvokeTime.x, InvokeTime.y); }

void pingPongRotate::InverseSpeed() {
    rotateSpeed = -rotateSpeed;
    // Restarts the angle from zero while catchUp keeps its value, so motion carries on the old way
    // until the easing crosses zero.
    rotar = Vector3(0.0f);
}

void pingPongRotate::Update() {
    // From 0 towards 10, with a 0.02 s frame and catchUpSpeed 1, catchUp becomes 0.2 degrees per
    // second.
    catchUp = Mathf::lerp(catchUp, rotateSpeed, Time::deltaTime() * catchUpSpeed);
    rotar.z += catchUp * Time::deltaTime();
    transform().setLocalRotation(Rotation::euler(rotar));
}

STUNTLINE_COMPONENT(pingPongRotate);
