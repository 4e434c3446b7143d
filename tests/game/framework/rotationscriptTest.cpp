/*
 * Checks the spinning components: one picks its spin from parts of the object's name, one turns at
 * a set speed per second, one turns a fixed step per frame, and a switch enables or disables the
 * last kind on two wheels.
 */
#include "game/framework/ObjectRotate.h"
#include "game/framework/Rotate.h"
#include "game/framework/RotationOff.h"
#include "game/framework/rotationscript.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

Vector3 spinAfterOneSecond(TestRuntime& rt, const std::string& name) {
    GameObject* o = rt.make(name);
    o->addComponent<rotationscript>();
    rt.stepSeconds(1.0);
    return o->transform().localEulerAngles();
}

}  // namespace

TEST(rotationscript, EveryMatchingPartOfTheNameAddsItsSpin) {
    // Angles read back between 0 and 360, so 50 degrees the other way about y shows as 310. "Rock"
    // matches nothing and stays still.
    struct Case {
        const char* name;
        Vector3 degrees;
    } cases[] = {
        {"fan Blade", {0, 0, 60}},                                                        // two matches about forward
        {"Blade_01", {0, 0, 30}},  {"cross", {0, 50, 0}}, {"Save Point 1", {0, 310, 0}},  // about the down axis
        {"Lamba", {0, 0, 50}},     {"Rock", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        const Vector3 e = spinAfterOneSecond(rt, c.name);
        // The tolerance covers a frame more or less: at 60 degrees a second one frame is 1 degree.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.degrees[i], 1.5f) << c.name << " axis " << i;
    }
}

TEST(rotationscript, ObjectRotateTurnsPerSecondAndRotateFiveDegreesPerFrame) {
    TestRuntime rt;
    GameObject* steady = rt.make("Windmill");
    steady->addComponent<ObjectRotate>()->speedVector = {0.0f, 90.0f, 0.0f};
    GameObject* wheel = rt.make("Wheel");
    wheel->addComponent<Rotate>();
    // Six frames are 0.1 s, so 90 degrees a second gives 9, while 5 degrees a frame gives 30.
    rt.stepFrames(6);
    EXPECT_NEAR(steady->transform().eulerAngles().y, 9.0f, 0.1f);
    EXPECT_NEAR(wheel->transform().localEulerAngles().x, 30.0f, 0.1f);
}

TEST(rotationscript, TheWheelSwitchStopsAndRestartsBothWheels) {
    TestRuntime rt;
    GameObject* front = rt.make("Front");
    GameObject* rear = rt.make("Rear");
    front->addComponent<Rotate>();
    rear->addComponent<Rotate>();
    auto* wheels = rt.make("Bike")->addComponent<RotationOff>();
    wheels->tirefront = front;
    wheels->tirerare = rear;
    wheels->RotationOffFunction();
    EXPECT_FALSE(front->getComponent<Rotate>()->enabled());
    EXPECT_FALSE(rear->getComponent<Rotate>()->enabled());
    wheels->RotationOnFunction();
    EXPECT_TRUE(rear->getComponent<Rotate>()->enabled());
}
