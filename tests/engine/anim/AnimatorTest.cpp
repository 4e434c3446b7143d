/*
 * Checks that an Animator on a bare object stores what it is told and reads it back: triggers with
 * their history, float parameters, the current state, and inverse kinematics goals held apart for
 * each limb.
 */
#include "engine/anim/Animator.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(Animator, KeepsParametersAndRecordsTriggers) {
    TestRuntime rt;
    auto* a = rt.make("Rider")->addComponent<Animator>();
    a->setTrigger("Crash");
    a->setTrigger("Idle");
    a->resetTrigger("Crash");
    a->setFloat("Lean", 0.5f);
    EXPECT_FALSE(a->isTriggerSet("Crash"));
    EXPECT_TRUE(a->isTriggerSet("Idle"));
    // Resetting Crash clears its flag but does not take it out of the history, which keeps the
    // setTrigger calls in order.
    EXPECT_EQ(a->triggerHistory(), (std::vector<std::string>{"Crash", "Idle"}));
    EXPECT_FLOAT_EQ(a->getFloat("Lean"), 0.5f);
    // A parameter that was not set reads as zero.
    EXPECT_FLOAT_EQ(a->getFloat("Unknown"), 0.0f);
    EXPECT_TRUE(a->callMethod("Play", "Wheelie"));
    EXPECT_EQ(a->currentState(), "Wheelie");
}

TEST(Animator, KeepsOneInverseKinematicsGoalPerLimb) {
    TestRuntime rt;
    auto* a = rt.make("Rider")->addComponent<Animator>();
    EXPECT_FLOAT_EQ(a->getIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    a->setIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
    a->setIKRotationWeight(AvatarIKGoal::RightFoot, 0.5f);
    a->setIKPosition(AvatarIKGoal::LeftHand, {1.0f, 2.0f, 3.0f});
    EXPECT_FLOAT_EQ(a->getIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(a->getIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(a->getIKRotationWeight(AvatarIKGoal::RightFoot), 0.5f);
    EXPECT_EQ(a->getIKPosition(AvatarIKGoal::LeftHand), Vector3(1.0f, 2.0f, 3.0f));
    // Setting the left hand must not leak into another limb, so the left foot still reads as the
    // origin.
    EXPECT_EQ(a->getIKPosition(AvatarIKGoal::LeftFoot), Vector3(0.0f));
}
