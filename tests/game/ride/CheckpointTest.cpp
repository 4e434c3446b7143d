/*
 * Drives a kinematic rider box through trigger checkpoints and checks the static state they share:
 * the last point, the score held there and the bike template to build. The fixture puts a spawn
 * point at x = -50 and checkpoints at 0 and 10, and pass() carries the rider through one of them.
 * Reset() works from that static state alone, so a test that expects a checkpoint's position or
 * score must pass it first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Checkpoint.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

class Checkpoints : public ::testing::Test {
protected:
    // The menu's choice is set before the checkpoints are made, and the frame at the end lets them
    // settle on a start point and a template before a test looks. Player 1 with bike 0 stands for
    // BikePlayersMale[0].
    Checkpoints() : rt(options()) {
        nameRideLayers();
        GameMenuManager::player = 1;
        GameMenuManager::bikenum = 0;
        start = box("Start", "StartSpawnPoint", {-50.0f, 0.05f, 0.0f}, {0.1f, 0.1f, 0.1f}, true);
        a = checkpoint("A", 0.0f);
        b = checkpoint("B", 10.0f);
        rider = box("Rider", "Player", {-20.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        rider->addComponent<Rigidbody>()->setIsKinematic(true);
        rt.stepFrames(1);
    }
    Checkpoint* checkpoint(const std::string& name, float x) {
        GameObject* o = box(name, "Checkpoint", {x, 1.0f, 0.0f}, {1.0f, 4.0f, 4.0f}, true);
        auto* sound = o->addComponent<AudioSource>();
        sound->setPlayOnAwake(false);
        sound->setClip(quietClip("checkpoint"));
        auto* mark = GameObject::create(name + " flag")->addComponent<MeshRenderer>();
        auto* c = o->addComponent<Checkpoint>();
        c->objectToChangeColor = mark;
        c->BikePlayersMale = {motorcycleTemplate()};
        c->BikePlayersFemale = {motorcycleTemplate(), motorcycleTemplate()};
        return c;
    }
    // Placing the rider at x and then 5 further on gives one entry and one exit, with two frames
    // each for physics to notice. The 5 matters: after pass(0) the rider waits at 5, between the
    // checkpoints at 0 and 10.
    void pass(float x) {
        rider->transform().setPosition({x, 1.0f, 0.0f});
        rt.stepFrames(2);
        rider->transform().setPosition({x + 5.0f, 1.0f, 0.0f});
        rt.stepFrames(2);
    }

    TestRuntime rt;
    GameObject* start = nullptr;
    Checkpoint* a = nullptr;
    Checkpoint* b = nullptr;
    GameObject* rider = nullptr;
};

}  // namespace

TEST_F(Checkpoints, StartAtTheSpawnPointAndMoveWithTheRiderBackToAnEarlierOne) {
    EXPECT_EQ(Checkpoint::lastPoint.get(), &start->transform());
    EXPECT_EQ(Checkpoint::moto.get(), a->BikePlayersMale[0].get());
    Motorcycle_Controller::score = 120;
    pass(0.0f);
    EXPECT_EQ(Checkpoint::lastPoint.get(), &a->transform());
    EXPECT_EQ(Checkpoint::scoreAtLastPoint, 120);
    EXPECT_TRUE(a->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(a->objectToChangeColor->material()->color(), Color::green());
    Motorcycle_Controller::score = 300;
    pass(10.0f);
    EXPECT_EQ(Checkpoint::lastPoint.get(), &b->transform());
    Motorcycle_Controller::score = 450;
    pass(0.0f);
    EXPECT_EQ(Checkpoint::lastPoint.get(), &a->transform()) << "A, B, then A again makes A current";
    EXPECT_EQ(Checkpoint::scoreAtLastPoint, 450);
}

// The score of 999 must not be stored, since the checkpoint being passed is already the last
// point; the 0 from the first pass stays.
TEST_F(Checkpoints, PassingTheCurrentOneAgainOrWithAnotherTagChangesNothing) {
    pass(0.0f);
    Motorcycle_Controller::score = 999;
    pass(0.0f);
    EXPECT_EQ(Checkpoint::scoreAtLastPoint, 0);
    rider->setTag("Untagged");
    pass(10.0f);
    EXPECT_EQ(Checkpoint::lastPoint.get(), &a->transform());
}

TEST_F(Checkpoints, ResetBuildsTheBikeAtTheLastPointWithItsScoreAndNormalTime) {
    Motorcycle_Controller::score = 70;
    pass(10.0f);
    Motorcycle_Controller::score = 500;
    Time::setTimeScale(0.1f);
    Checkpoint::Reset();
    EXPECT_EQ(Motorcycle_Controller::score, 70);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    GameObject* built = GameObject::findWithTag("Motorcycle");
    ASSERT_TRUE(built);
    EXPECT_EQ(built->transform().position(), b->transform().position());
    EXPECT_EQ(built->transform().rotation(), Vectors::identity);
}

// Player 2 with bike 1 picks BikePlayersFemale[1]. The list is filled after the component is added
// but before the frame runs, and the new checkpoint's choice replaces the one made by A and B.
TEST_F(Checkpoints, TheRidersGenderAndBikeNumberPickTheTemplate) {
    GameMenuManager::player = 2;
    GameMenuManager::bikenum = 1;
    GameObject* o = box("C", "Checkpoint", {20.0f, 1.0f, 0.0f}, {1.0f, 4.0f, 4.0f}, true);
    auto* c = o->addComponent<Checkpoint>();
    c->BikePlayersFemale = a->BikePlayersFemale;
    rt.stepFrames(1);
    EXPECT_EQ(Checkpoint::moto.get(), a->BikePlayersFemale[1].get());
}

TEST_F(Checkpoints, ResetWithoutATemplateSaysSoAndBuildsNothing) {
    Checkpoint::moto = nullptr;
    Checkpoint::Reset();
    EXPECT_FALSE(GameObject::findWithTag("Motorcycle"));
    EXPECT_EQ(rt.log().count(LogLevel::Error), 1);
}
