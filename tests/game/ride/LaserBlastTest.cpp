/*
 * Puts a box in a laser's trigger and checks who is caught and when. The line renderer on the
 * beamer decides whether the beam is on; a caught rider is switched off and the explosion shown at
 * once, with the fail panel a second later. The fixture builds the scene in code, so the runtime
 * has to exist before the first object is created.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/ride/LaserBlast.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

class Laser : public ::testing::Test {
protected:
    Laser() {
        // A trigger, so the rider passes into it and is not pushed away.
        GameObject* beam = box("Laser", "Untagged", {0.0f, 1.0f, 0.0f}, {0.2f, 3.0f, 2.0f}, true);
        laser = beam->addComponent<LaserBlast>();
        laser->beamer = GameObject::create("Beamer");
        line = laser->beamer->addComponent<LineRenderer>();
        laser->explosion = hidden("Explosion");
        laser->failpannal = hidden("FailPanel");
    }
    static GameObject* hidden(const std::string& name) {
        GameObject* o = GameObject::create(name);
        o->setActive(false);
        return o;
    }
    GameObject* rider(const std::string& tag, float x) {
        GameObject* o = box("Rider", tag, {x, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        // Without gravity the body stays at the beam's height however long a test steps.
        o->addComponent<Rigidbody>()->setUseGravity(false);
        return o;
    }
    int hahahLines() {
        int n = 0;
        for (const auto& l : rt.log().lines()) n += l.text == "hahah" ? 1 : 0;
        return n;
    }

    TestRuntime rt;
    LaserBlast* laser = nullptr;
    LineRenderer* line = nullptr;
};

}  // namespace

TEST_F(Laser, AShowingBeamBlowsUpTheRiderAndOpensTheFailPanelASecondLater) {
    GameObject* bike = rider("Player", 0.0f);
    rt.stepFrames(2);
    EXPECT_TRUE(laser->explosion->activeSelf());
    EXPECT_FALSE(bike->activeSelf());
    EXPECT_EQ(hahahLines(), 1);
    EXPECT_FALSE(laser->failpannal->activeSelf());
    rt.stepSeconds(1.0);
    EXPECT_TRUE(laser->failpannal->activeSelf());
}

TEST_F(Laser, ARiderAlreadyInTheBeamWhenItComesOnIsCaughtOnTheStay) {
    line->setEnabled(false);
    GameObject* bike = rider("Player", 0.0f);
    rt.stepFrames(3);
    EXPECT_TRUE(bike->activeSelf()) << "an off beam is harmless";
    line->setEnabled(true);
    rt.stepFrames(2);
    EXPECT_FALSE(bike->activeSelf());
    // One line more than when the beam is on from the start: the rider enters while it is off and
    // is caught later.
    EXPECT_EQ(hahahLines(), 2);
}

TEST_F(Laser, OnlyTheRiderIsCaught) {
    GameObject* crate = rider("Obstacle", 0.0f);
    // Longer than the panel's one-second delay, so a panel opened late would still be noticed.
    rt.stepSeconds(1.5);
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_FALSE(laser->explosion->activeSelf());
    EXPECT_FALSE(laser->failpannal->activeSelf());
}
