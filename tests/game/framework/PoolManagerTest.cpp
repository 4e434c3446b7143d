/*
 * Asks a pool for objects and checks which it hands out, including requests it cannot meet. No
 * frame is stepped, so GetBulletObject() itself must fill the pool on the first request.
 */
#include "game/framework/PoolManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <set>

TEST(PoolManager, TheDefaultPoolMakesTwentyNineCopiesThenHandsThemOutInTurn) {
    TestRuntime rt;
    GameObject* bullet = rt.make("Bullet");
    bullet->setActive(false);
    auto* pool = rt.make("Pool")->addComponent<PoolManager>();
    pool->Prefab = bullet;
    pool->NameToAppend = "Shot";
    std::vector<GameObject*> handed;
    // 31 requests to 29 copies: the last two must start the round again.
    for (int i = 0; i < 31; ++i) handed.push_back(pool->GetBulletObject());
    EXPECT_EQ(pool->AllObjects.size(), 29u);
    EXPECT_EQ(std::set<GameObject*>(handed.begin(), handed.begin() + 29).size(), 29u);
    EXPECT_EQ(handed[29], handed[0]);
    EXPECT_EQ(handed[30], handed[1]);
    EXPECT_EQ(handed[0]->name(), "Shot");
    EXPECT_TRUE(handed[0]->activeSelf());
    EXPECT_EQ(handed[0]->transform().parent(), &pool->transform());
    for (int i = 0; i < 28; ++i) pool->GetBulletObject();
    // 31 + 28 = 59 requests came before this one, and 59 = 2 × 29 + 1, so it is the second copy's
    // turn.
    EXPECT_EQ(pool->GetBulletObject(), handed[1]);  // wrapped once more
}

TEST(PoolManager, WithoutAPrefabItSaysSoAndHandsOutNothing) {
    TestRuntime rt;
    auto* pool = rt.make("Pool")->addComponent<PoolManager>();
    EXPECT_EQ(pool->GetBulletObject(), nullptr);
    EXPECT_TRUE(rt.log().contains("PoolManager 'Pool': no prefab to fill the pool from"));
    pool->NoOfObjectsToBeCreated = 1;  // a pool of no copies
    EXPECT_EQ(pool->GetBulletObject(), nullptr);
}
