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
    EXPECT_EQ(a->triggerHistory(), (std::vector<std::string>{"Crash", "Idle"}));
    EXPECT_FLOAT_EQ(a->getFloat("Lean"), 0.5f);
    EXPECT_FLOAT_EQ(a->getFloat("Unknown"), 0.0f);
    EXPECT_TRUE(a->callMethod("Play", "Wheelie"));
    EXPECT_EQ(a->currentState(), "Wheelie");
}
