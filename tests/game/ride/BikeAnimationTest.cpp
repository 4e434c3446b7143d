/*
 * Checks how the rider's body switches from physics to animation and how its hands and foot follow
 * the bike. The fixture builds a small bike with one limb and wakes it as a whole; the pose
 * component finds the bike's controller and the rider's animator itself, then passes speed,
 * grounding and reach targets to the animator as frames run. The tests set a virtual input axis or
 * move a part, step frames and read the animator back.
 */
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/BikeAnimation.h"
#include "game/ride/Motorcycle_Controller.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using RideScene::child;

class AnimatedRider : public ::testing::Test {
protected:
    AnimatedRider() {
        GameObject* bike = rt.make("Motorcycle");
        // Kept inactive until the rider, limb and grips are in place, because the pose component
        // looks for its parts when it wakes.
        bike->setActive(false);
        motorcycle = bike->addComponent<Motorcycle_Controller>();
        motorcycle->speed = 70.0f;
        rider = child(bike, "Rider", {0.0f, 1.0f, 0.0f});
        animator = rider->addComponent<Animator>();
        animator->setEnabled(false);
        limb = child(rider, "Arm", {0.3f, 0.2f, 0.0f});
        limbBody = limb->addComponent<Rigidbody>();
        // Kinematic with its collider off is the reverse of the state expected on waking, so the
        // first test can see the change.
        limbBody->setIsKinematic(true);
        limbCollider = limb->addComponent<BoxCollider>();
        limbCollider->setEnabled(false);
        pose = bike->addComponent<BikeAnimation>();
        pose->myBike = bike;
        pose->player = rider;
        pose->IKPoints.leftHand = &child(bike, "LeftGrip", {0.5f, 1.2f, 0.2f})->transform();
        pose->IKPoints.rightHand = &child(bike, "RightGrip", {0.5f, 1.2f, -0.2f})->transform();
        // No target is given for the left foot, and the reach test relies on that.
        pose->IKPoints.rightFoot = &child(bike, "RightPeg", {0.0f, 0.4f, -0.2f})->transform();
        bike->setActive(true);
    }
    TestRuntime rt;
    Motorcycle_Controller* motorcycle = nullptr;
    GameObject* rider = nullptr;
    Animator* animator = nullptr;
    GameObject* limb = nullptr;
    Rigidbody* limbBody = nullptr;
    BoxCollider* limbCollider = nullptr;
    BikeAnimation* pose = nullptr;
};

}  // namespace

TEST_F(AnimatedRider, WakesPhysicalThenIsHeldByAnimationInItsStartingPose) {
    EXPECT_EQ(pose->BikeScript.get(), motorcycle);
    EXPECT_EQ(pose->animator.get(), animator);
    EXPECT_FALSE(limbBody->isKinematic());
    EXPECT_TRUE(limbCollider->enabled());
    // Moved before the first frame, so the rider has to be put back to (0, 1, 0), where it woke.
    rider->transform().setLocalPosition({2.0f, 2.0f, 0.0f});
    rt.stepFrames(1);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(limbBody->isKinematic());
    EXPECT_FALSE(limbCollider->enabled());
    EXPECT_EQ(rider->transform().localPosition(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(animator->getBool("grounded"));
}

TEST_F(AnimatedRider, TheDriveIsTheBikesSpeedForwardOrBackAndStaysWithoutInput) {
    struct Step {
        // The steps build on each other: 0 after 1 keeps 70, and 0 after -1 keeps -70, so
        // reordering them changes what is expected.
        float vertical;
        float speed;
    } steps[] = {{1.0f, 70.0f}, {0.0f, 70.0f}, {-1.0f, -70.0f}, {0.0f, -70.0f}};
    for (const Step& s : steps) {
        Input::setVirtualAxis("Vertical", s.vertical);
        rt.stepFrames(2);
        EXPECT_FLOAT_EQ(animator->getFloat("speed"), s.speed) << s.vertical;
    }
}

TEST_F(AnimatedRider, HandsAndFootReachTheGripsAndPegButNotTheRightSideWhileReversing) {
    pose->ikActive = true;
    rt.stepFrames(1);
    EXPECT_FLOAT_EQ(animator->getIKPositionWeight(AvatarIKGoal::LeftFoot), 1.0f);
    EXPECT_EQ(animator->getIKPosition(AvatarIKGoal::LeftHand), pose->IKPoints.leftHand->position());
    EXPECT_EQ(animator->getIKPosition(AvatarIKGoal::RightFoot), pose->IKPoints.rightFoot->position());
    EXPECT_EQ(animator->getIKPosition(AvatarIKGoal::LeftFoot), Vector3(0.0f)) << "the left foot has no target";

    // The grip moves far away so that a hand still following it would show; in reverse the right
    // hand must not end up there.
    pose->IKPoints.rightHand->setPosition({9.0f, 9.0f, 9.0f});
    Input::setVirtualAxis("Vertical", -1.0f);
    rt.stepFrames(2);
    EXPECT_NE(animator->getIKPosition(AvatarIKGoal::RightHand), pose->IKPoints.rightHand->position());

    pose->ikActive = false;
    rt.stepFrames(1);
    EXPECT_FLOAT_EQ(animator->getIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->getIKRotationWeight(AvatarIKGoal::RightHand), 0.0f);
}
