/*
 * Runs a ride's controller from waking to finish: it arms fall zones, makes the sound and UI
 * objects, finds or spawns the rider, starts the ambient loop, and answers the respawn and
 * completion events. Some tests load a fixture scene through load(), while others build the
 * objects by hand to control what is already present. The hub recorder keeps the sound and action
 * events as text lines, which the tests count or compare.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/GameController.h"
#include "game/ride/INGameUI.h"
#include "game/ride/SoundController.h"
#include "game/ride/bikeController.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TestRuntime::Options rideFixtures() {
    TestRuntime::Options o;
    o.assetsDir = "tests/fixtures/ride";
    return o;
}

class RideFlow : public ::testing::Test {
protected:
    RideFlow() : rt(rideFixtures()) {}
    // The controller pointer is set here and stays null until then, so tests that use it assert
    // the result first.
    bool load() {
        const bool loaded = rt.loadScene("tests/fixtures/ride/scenes/WaterAirportLevel.yaml");
        controller = rt.find<GameController>("GameController");
        return loaded && controller;
    }
    TestRuntime rt;
    // Declared after rt, so it is built once the runtime exists and is gone before the runtime
    // ends.
    RideScene::HubRecorder hub;
    GameController* controller = nullptr;
};

}  // namespace

// Time scale 0 and isGameEnd true stand for what an earlier ride left behind; waking has to clear
// both. The scene's name holds both "Water" and "Airport", which is why the loop counts at the end
// show which keyword wins.
TEST_F(RideFlow, WakingArmsTheFallZonesAndSpawnsTheChosenRiderAtTheStart) {
    PlayerPrefs::setInt("PlayerIndex", 1);
    Time::setTimeScale(0.0f);
    GameController::isGameEnd = true;
    ASSERT_TRUE(load());

    auto* fall = rt.find<BoxCollider>("FallZone");
    EXPECT_TRUE(fall->isTrigger());
    EXPECT_TRUE(fall->enabled());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameController::isGameEnd);
    EXPECT_EQ(GameController::Static.get(), controller);
    EXPECT_EQ(controller->LevelName, "WaterAirportLevel");
    EXPECT_EQ(controller->Obstacles.size(), 2u);
    EXPECT_EQ(Object::findObjectsOfType<SoundController>().size(), 1u) << "made from the template";
    EXPECT_EQ(Object::findObjectsOfType<INGameUI>().size(), 1u) << "made from the template";

    ASSERT_TRUE(controller->Player);
    const Transform& rider = controller->Player->transform();
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player").size(), 1u);
    EXPECT_LT(glm::length(rider.position() - Vector3{3.0f, 1.0f, 0.0f}), 1e-4f);
    EXPECT_NEAR(rider.eulerAngles().y, 80.0f, 1e-3f) << "the rotation of the chosen template";
    EXPECT_EQ(hub.count("PlayLoopSound:AirportLevel"), 1) << "only the first keyword's loop";
    EXPECT_EQ(hub.count("PlayLoopSound:WaterLevel"), 0);
}

TEST_F(RideFlow, ASceneWithAPlayerSpawnsNoRiderAndAMissingTemplateIsReported) {
    GameObject* present = rt.make("Bike");
    present->setTag("Player");
    rt.make("SoundController")->addComponent<SoundController>();
    rt.make("IngameUI")->addComponent<INGameUI>();
    GameObject* controllerObject = rt.make("Controller");
    // Kept inactive until the sound template is assigned, so that waking could use it. The count
    // of 2 below then proves that no third controller was made from it.
    controllerObject->setActive(false);
    auto* inCode = controllerObject->addComponent<GameController>();
    inCode->SoundControllerprefab = rt.make("SoundTemplate");
    inCode->SoundControllerprefab->addComponent<SoundController>();
    controllerObject->setActive(true);
    EXPECT_EQ(inCode->Player.get(), present);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(Object::findObjectsOfType<SoundController>().size(), 2u) << "the scene's own and the template";

    // With the tag gone no rider can be found, and the second controller has no templates to spawn
    // one from, so it has to report the failure.
    present->setTag("Untagged");
    rt.make("Other")->addComponent<GameController>();
    EXPECT_TRUE(rt.log().contains("no rider template for PlayerIndex 0"));
}

// The order of the keywords decides, not their place in the name: "Water_Airport" gets the airport
// loop although "Water" comes first. A name with no known keyword starts no loop.
TEST_F(RideFlow, TheAmbientLoopFollowsTheFirstKeywordOfTheLevelName) {
    struct Case {
        const char* level;
        std::vector<std::string> loops;
    } cases[] = {
        {"AirportLevel_3", {"PlayLoopSound:AirportLevel"}},
        {"ForestLevel_1", {"PlayLoopSound:ForestLevel"}},
        {"WaterLevel_2", {"PlayLoopSound:WaterLevel"}},
        {"Water_Airport", {"PlayLoopSound:AirportLevel"}},
        {"SkyLevel_1", {}},
    };
    GameObject* player = rt.make("Bike");
    player->setTag("Player");
    for (const Case& c : cases) {
        hub.lines.clear();
        auto* flow = rt.make("Controller")->addComponent<GameController>();
        // The name is set after the component is added and still counts, because the loop is
        // chosen during the first frame.
        flow->LevelName = c.level;
        rt.stepFrames(1);
        EXPECT_EQ(hub.of("PlayLoopSound"), c.loops) << c.level;
        // Switched off so that this controller takes no part in the next case.
        flow->gameObject().setActive(false);
    }
}

// Objects switched off and colliders disabled are separate states, and a respawn must undo both.
// The crate and the fall zone get both here, the spike just the first.
TEST_F(RideFlow, ARespawnReArmsTheFallZonesAndObstacles) {
    ASSERT_TRUE(load());
    for (const char* name : {"FallZone", "Crate", "Spike"}) rt.object(name)->setActive(false);
    rt.find<BoxCollider>("Crate")->setEnabled(false);
    rt.find<BoxCollider>("FallZone")->setEnabled(false);
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    for (const char* name : {"FallZone", "Crate", "Spike"}) EXPECT_TRUE(rt.object(name)->activeSelf()) << name;
    EXPECT_TRUE(rt.find<BoxCollider>("Crate")->enabled());
    EXPECT_TRUE(rt.find<BoxCollider>("FallZone")->enabled());

    controller->setEnabled(false);
    rt.object("Crate")->setActive(false);
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    EXPECT_FALSE(rt.object("Crate")->activeSelf()) << "a disabled controller does not listen";
}

// The bike's controls go off at once, but its body keeps rolling at 4 until a second has passed.
// Two seconds at time scale 0 do not count, 0.9 more is too little, and a further 0.2 makes 1.1.
TEST_F(RideFlow, TheFinishStopsTheBikeOneSecondOfGameTimeLater) {
    ASSERT_TRUE(load());
    GameObject* player = controller->Player.get();
    auto* body = player->getComponent<Rigidbody>();
    body->setVelocity({4.0f, 0.0f, 0.0f});
    KivEvents::raise(KivEvents::OnGameComplete);
    EXPECT_TRUE(rt.log().contains("Done"));
    EXPECT_EQ(hub.of("KivActionCall"), std::vector<std::string>{"KivActionCall:StopLoopSound"});
    EXPECT_FALSE(player->getComponent<bikeController>()->enabled());

    Time::setTimeScale(0.0f);
    rt.stepSeconds(2.0);
    Time::setTimeScale(1.0f);
    rt.stepSeconds(0.9);
    EXPECT_NEAR(body->velocity().x, 4.0f, 1e-3f);
    rt.stepSeconds(0.2);
    EXPECT_EQ(body->velocity(), Vectors::zero);
}
