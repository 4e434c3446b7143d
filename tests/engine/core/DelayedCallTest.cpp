/*
 * Checks named delayed calls on a behaviour and the reset of class-level state between runtimes.
 * The call tests build a TestRuntime, schedule a method on a Probe, step simulated time and look
 * at the journal or the log for the outcome.
 */
#include "engine/core/ClassState.h"
#include "engine/core/Time.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {
// Journal entries read label:hook, and these probes are given no label, so nothing stands before
// the colon.
long pokes() { return std::count(Probe::journal().begin(), Probe::journal().end(), ":Poke"); }
}  // namespace

TEST(DelayedCalls, InvokeByNameRunsOnceAfterTheDelayInScaledTime) {
    TestRuntime rt;
    auto* p = rt.make("P")->addComponent<Probe>();
    p->invoke("Poke", 0.5f);
    EXPECT_TRUE(p->isInvoking("Poke"));
    rt.stepSeconds(0.45);
    EXPECT_EQ(pokes(), 0);
    // 0.05 s of the delay is still owed here, and a further second at scale 0 uses up none of it.
    Time::setTimeScale(0.0f);
    rt.stepSeconds(1.0);
    EXPECT_EQ(pokes(), 0);
    Time::setTimeScale(1.0f);
    rt.stepSeconds(1.0);
    EXPECT_EQ(pokes(), 1);
    EXPECT_FALSE(p->isInvoking());
}

TEST(DelayedCalls, RepeatingCallsRunUntilCancelledAndKeepRunningWhileDisabled) {
    TestRuntime rt;
    auto* p = rt.make("P")->addComponent<Probe>();
    p->invokeRepeating("Poke", 0.1f, 0.25f);
    p->setEnabled(false);
    rt.stepSeconds(1.0);  // at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(pokes(), 4);
    p->cancelInvoke("Poke");
    rt.stepSeconds(1.0);
    EXPECT_EQ(pokes(), 4);
}

TEST(DelayedCalls, AnUnknownMethodIsAClearError) {
    TestRuntime rt;
    auto* p = rt.make("P")->addComponent<Probe>();
    p->invoke("RespawnAtCheckPoint", 0.0f);
    rt.stepFrames(2);
    EXPECT_TRUE(rt.log().contains("Trying to Invoke method: Probe.RespawnAtCheckPoint couldn't be called."));
}

namespace {
int classLevelCounter = 5;
const ClassState::Registrar resetCounter{[] { classLevelCounter = 5; }};
}  // namespace

TEST(ClassState, EveryRuntimeStartsFromTheDefaults) {
    {
        TestRuntime rt;
        classLevelCounter = 99;
    }
    // Nothing in this test puts the 99 back, so reading 5 shows that the registered lambda has
    // run.
    TestRuntime rt;
    EXPECT_EQ(classLevelCounter, 5);
}
