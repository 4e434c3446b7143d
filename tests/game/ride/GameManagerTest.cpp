/*
 * Checks that the manager spawns the rider chosen by PlayerIndex at its template's own position,
 * listens for game start and end only while enabled, and keeps the rider it already has when
 * enabled again.
 */
#include "engine/core/PlayerPrefs.h"
#include "game/base/KivEvents.h"
#include "game/ride/GameManager.h"
#include "game/ride/bikeController.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(GameManager, SpawnsTheChosenRiderAtTheTemplatesOwnPlaceUnlessOneIsThere) {
    TestRuntime::Options o;
    o.assetsDir = "tests/fixtures/ride";
    TestRuntime rt(o);
    PlayerPrefs::setInt("PlayerIndex", 1);
    ASSERT_TRUE(rt.loadScene("tests/fixtures/ride/scenes/GarageLevel.yaml"));
    auto* manager = rt.find<GameManager>("GameManager");
    ASSERT_TRUE(manager && manager->Player);
    EXPECT_LT(glm::length(manager->Player->transform().position() - Vector3{2.0f, 3.0f, 0.0f}), 1e-4f);
    GameObject* first = manager->Player.get();
    first->getComponent<bikeController>()->setEnabled(false);  // leaves the manager the only listener
    EXPECT_TRUE(KivEvents::OnGameStart.hasSubscribers());
    EXPECT_TRUE(KivEvents::OnGameEnd.hasSubscribers());
    // The rider's controller is already off, so an event that still had a subscriber after this
    // would mean that the manager had not let go.
    manager->setEnabled(false);
    EXPECT_FALSE(KivEvents::OnGameStart.hasSubscribers());
    EXPECT_FALSE(KivEvents::OnGameEnd.hasSubscribers());
    manager->setEnabled(true);
    EXPECT_EQ(manager->Player.get(), first) << "the rider there is found, not doubled";
}
