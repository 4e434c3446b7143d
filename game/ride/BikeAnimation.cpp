/*
 * Moves a rider model from a physical ragdoll to an animated pose on the bike. Awake records the
 * rider's local pose and turns the ragdoll on; Update counts the timer down and, while it is zero,
 * restores that pose every frame with the animator enabled. The bike's drive then becomes a signed
 * speed for the animator, and the IK step uses the same value to choose which limbs get a target.
 */
#include "game/ride/BikeAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/Motorcycle_Controller.h"

void BikeAnimation::IKPointsData::reflect(Reflect<IKPointsData>& r) {
    r.field("rightHand", &IKPointsData::rightHand)
        .field("leftHand", &IKPointsData::leftHand)
        .field("rightFoot", &IKPointsData::rightFoot)
        .field("leftFoot", &IKPointsData::leftFoot);
}

void BikeAnimation::reflect(Reflect<BikeAnimation>& r) {
    r.field("myBike", &BikeAnimation::myBike)
        .field("player", &BikeAnimation::player)
        .field("ikActive", &BikeAnimation::ikActive)
        .field("IKPoints", &BikeAnimation::IKPoints)
        .field("timer", &BikeAnimation::timer);
}

void BikeAnimation::Awake() {
    BikeScript = myBike ? myBike->getComponent<Motorcycle_Controller>() : nullptr;
    if (!player) return;
    animator = player->getComponent<Animator>();
    // The pose is recorded before the ragdoll is switched on, since holdPose returns the rider to
    // these values.
    myPosition = player->transform().localPosition();
    myRotation = player->transform().localRotation();
    setRagdoll(true);
}

// The player must be set; both callers test it first. Kinematic is the inverse of physical, so
// bodies and colliders switch together.
void BikeAnimation::setRagdoll(bool physical) {
    for (Rigidbody* body : player->getComponentsInChildren<Rigidbody>(true)) body->setIsKinematic(!physical);
    for (Collider* collider : player->getComponentsInChildren<Collider>(true)) collider->setEnabled(physical);
}

void BikeAnimation::Update() {
    // moveTowards does not pass its target, so the timer lands on exactly 0 and the equality test
    // below holds: 0.01 with a step of 0.02 gives 0, not -0.01.
    if (timer != 0.0f) timer = Mathf::moveTowards(timer, 0.0f, Time::deltaTime());
    if (timer == 0.0f) holdPose();
    if (animator && animator->enabled()) tellDrive();
}

void BikeAnimation::holdPose() {
    if (!player) return;
    if (animator) animator->setEnabled(true);
    setRagdoll(false);
    player->transform().setLocalPosition(myPosition);
    player->transform().setLocalRotation(myRotation);
}

// Accelerating wins over braking; with neither the last drive stays.
void BikeAnimation::tellDrive() {
    if (BikeScript) {
        // A bike speed of 10 is passed on as 10 while accelerating and as -10 while braking.
        if (BikeScript->accelerate)
            speed = BikeScript->speed;
        else if (BikeScript->brake)
            speed = -BikeScript->speed;
    }
    animator->setFloat("speed", speed);
    animator->setBool("grounded", grounded);
}

void BikeAnimation::OnAnimatorIK(int) {
    if (!animator || !animator->enabled()) return;
    if (!ikActive) {
        animator->setIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
        animator->setIKRotationWeight(AvatarIKGoal::RightHand, 0.0f);
        return;
    }
    for (AvatarIKGoal goal :
         {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot}) {
        animator->setIKPositionWeight(goal, 1.0f);
        animator->setIKRotationWeight(goal, 1.0f);
    }
    reach(AvatarIKGoal::LeftHand, IKPoints.leftHand);
    // Braking makes the speed negative, so at -5 the right hand and right foot get no new target,
    // while at 0 or 5 they do. The left hand is given its point either way.
    if (speed > -1.0f) {
        reach(AvatarIKGoal::RightHand, IKPoints.rightHand);
        reach(AvatarIKGoal::RightFoot, IKPoints.rightFoot);
    }
}

void BikeAnimation::reach(AvatarIKGoal goal, const Ref<Transform>& point) {
    // An unset point leaves the goal's position and rotation untouched.
    if (!point) return;
    animator->setIKPosition(goal, point->position());
    animator->setIKRotation(goal, point->rotation());
}

STUNTLINE_COMPONENT(BikeAnimation);
