/*
 * Checks that activating the component copies its identifier into PlayerPrefs and the log; the
 * object stays inactive until the field is set, so nothing is stored earlier.
 */
#include "engine/core/PlayerPrefs.h"
#include "game/progress/GameId.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(GameId, StoresAndLogsTheIdentifierWhenTheSceneWakes) {
    TestRuntime rt;
    GameObject* object = rt.make("GameId");
    object->setActive(false);
    object->addComponent<GameId>()->gameid = "Stuntline";
    EXPECT_EQ(PlayerPrefs::getString("GameId"), "");
    object->setActive(true);
    EXPECT_EQ(PlayerPrefs::getString("GameId"), "Stuntline");
    EXPECT_TRUE(rt.log().contains("Stuntline"));
}
