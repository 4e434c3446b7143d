/*
 * Checks that a trigger turns the colliders of one group of objects on and those of another off,
 * either when the bike's body enters it or once for each newly built bike. LoopWays builds two
 * such groups and a switch between them, and runInto() sends a tagged body into that switch. Both
 * ways start with their colliders on, so a change shows as one of them going off.
 */
#include "engine/physics/Collider.h"
#include "game/ride/ColliderSwitch.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

// A loop's two ways, each a floor with a piece of the circle under it, and the switch between them.
struct LoopWays {
    LoopWays() {
        in = way("WayIn");
        out = way("WayOut");
        GameObject* trigger = box("TopSwitch", "RotatePlane", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 2.0f}, true);
        turn = trigger->addComponent<ColliderSwitch>();
        turn->switchOn = {out};
        turn->switchOff = {in};
    }
    // The piece hangs under the floor, not directly under the group, so a switch that reached just
    // the first level of children would leave the way half on.
    static GameObject* way(const std::string& name) {
        GameObject* group = GameObject::create(name);
        box("Floor", "Ground", {0.0f, -10.0f, 0.0f}, {4.0f, 1.0f, 4.0f})->transform().setParent(&group->transform());
        GameObject* piece = box("Piece", "Ground", {0.0f, -12.0f, 0.0f}, {1.0f, 1.0f, 4.0f});
        piece->transform().setParent(&group->transform().find("Floor")->transform());
        return group;
    }
    // A way switches whole: all its colliders on, or all off.
    static std::string on(const Ref<GameObject>& way) {
        // Each way holds two colliders, floor and piece, so a count of 1 reads as "half" and fails
        // a comparison with either "on" or "off".
        int count = 0;
        for (const Collider* c : way->getComponentsInChildren<Collider>()) count += c->enabled() ? 1 : 0;
        return count == 2 ? "on" : count == 0 ? "off" : "half";
    }
    // The body spends a frame outside at x = -10 before it is moved onto the switch at 0, so that
    // it enters the trigger instead of starting in it. Gravity is off to keep it at the switch's
    // height.
    void runInto(const std::string& tag, TestRuntime& rt) const {
        GameObject* rider = box("Body", tag, {-10.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        rider->addComponent<Rigidbody>()->setUseGravity(false);
        rt.stepFrames(1);
        rider->transform().setPosition({0.0f, 1.0f, 0.0f});
        rt.stepFrames(2);
    }

    Ref<GameObject> in;
    Ref<GameObject> out;
    ColliderSwitch* turn = nullptr;
};

}  // namespace

TEST(ColliderSwitch, TheBikesBodySwitchesTheWaysWithTheirChildrenAndNothingElseDoes) {
    TestRuntime rt;
    LoopWays ways;
    // The ragdoll goes first, while both ways are still on; after the player's run a wrong
    // reaction to it could not be told apart.
    ways.runInto("Ragdoll", rt);
    EXPECT_EQ(LoopWays::on(ways.in), "on");
    EXPECT_EQ(LoopWays::on(ways.out), "on");
    ways.runInto("Player", rt);
    EXPECT_EQ(LoopWays::on(ways.in), "off");
    EXPECT_EQ(LoopWays::on(ways.out), "on");
}

// The entry's switch sets the way in for the first bike and again for the bike rebuilt after a crash past the top.
TEST(ColliderSwitch, ASwitchAtNewBikeSetsItselfForEveryBikeBuilt) {
    TestRuntime rt;
    LoopWays ways;
    auto* entry = GameObject::create("EntrySwitch")->addComponent<ColliderSwitch>();
    entry->switchOn = {ways.in};
    entry->switchOff = {ways.out};
    entry->atNewBike = true;
    rt.stepFrames(2);
    EXPECT_EQ(LoopWays::on(ways.out), "on") << "no bike yet";
    GameObject* bike = GameObject::create("Bike");
    bike->addComponent<Motorcycle_Controller>();
    rt.stepFrames(2);
    EXPECT_EQ(LoopWays::on(ways.in), "on");
    EXPECT_EQ(LoopWays::on(ways.out), "off");
    // Calling apply() directly stands in for the ride over the top. The entry's switch must not
    // set itself again while the bike it has already seen is still there.
    ways.turn->apply();
    rt.stepFrames(2);
    EXPECT_EQ(LoopWays::on(ways.in), "off") << "the same bike keeps the way out";
    Object::destroy(bike);
    GameObject::create("Rebuilt")->addComponent<Motorcycle_Controller>();
    rt.stepFrames(2);
    EXPECT_EQ(LoopWays::on(ways.in), "on");
    EXPECT_EQ(LoopWays::on(ways.out), "off");
}
