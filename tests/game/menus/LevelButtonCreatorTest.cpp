/*
 * Checks the component that fills a level grid by cloning its first button and numbering the
 * clones onwards from that button's name. Grid builds a creator with such a button, and the work
 * happens on the next frame. The tests then compare the children's names and the fields the
 * creator leaves behind.
 */
#include "engine/core/GameObject.h"
#include "game/menus/LevelButtonCreator.h"
#include "game/menus/LevelUnLocker.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The runtime owns the objects; the grid holds a plain pointer, valid while that runtime lives.
struct Grid {
    Grid(TestRuntime& rt, const std::string& firstName, int count) {
        creator = rt.make("Grid")->addComponent<LevelButtonCreator>();
        creator->ObjToCreateCount = count;
        creator->FirstButton = rt.make(firstName);
        creator->FirstButton->addComponent<LevelUnLocker>();
        // The first button is itself a child, so it counts as one of the grid's buttons.
        creator->FirstButton->transform().setParent(&creator->transform(), false);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (Transform* child : creator->transform().children()) all.push_back(child->gameObject().name());
        return all;
    }
    static std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
        std::vector<std::string> all;
        for (int n = from; n <= to; ++n) all.push_back(prefix + "_" + std::to_string(n));
        return all;
    }

    LevelButtonCreator* creator = nullptr;
};

}  // namespace

TEST(LevelButtonCreator, TheGridHoldsTheCountOfButtonsNumberedOnFromTheFirst) {
    // The count includes the first button: WaterLevel_5 with a count of 3 gives 5, 6 and 7. The
    // starting number is the first clone's, 5 + 1 = 6, and the count field is overwritten with 6 +
    // 3 = 9. With a count of 1 nothing is cloned, yet both fields still change.
    struct Case {
        const char* first;
        int count;
        const char* prefix;
        int from, to, startingNumber, finalCount;
    } cases[] = {
        {"AirportLevel_1", 20, "AirportLevel", 1, 20, 2, 22},
        {"WaterLevel_5", 3, "WaterLevel", 5, 7, 6, 9},
        {"ForestLevel_21", 20, "ForestLevel", 21, 40, 22, 42},
        {"SkyLevel_1", 1, "SkyLevel", 1, 1, 2, 3},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        Grid grid(rt, c.first, c.count);
        rt.stepFrames(1);
        EXPECT_EQ(grid.names(), Grid::numbered(c.prefix, c.from, c.to)) << c.first;
        EXPECT_EQ(grid.creator->startingNumber, c.startingNumber) << c.first;
        EXPECT_EQ(grid.creator->ObjToCreateCount, c.finalCount) << c.first;
        EXPECT_TRUE(grid.creator->DoOnce) << c.first;
    }
}

TEST(LevelButtonCreator, ClonesAreWholeLevelButtons) {
    TestRuntime rt;
    Grid grid(rt, "AirportLevel_1", 3);
    rt.stepFrames(1);
    const Transform* third = grid.creator->transform().find("AirportLevel_3");
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->gameObject().getComponent<LevelUnLocker>(), nullptr);
}

TEST(LevelButtonCreator, BuildsOnceAndNotWithoutAFirstButtonOrAfterDoOnce) {
    TestRuntime rt;
    Grid grid(rt, "AirportLevel_1", 4);
    rt.stepFrames(1);
    // Enabling again must not add a second set of clones.
    grid.creator->gameObject().setActive(false);
    grid.creator->gameObject().setActive(true);
    rt.stepFrames(2);
    EXPECT_EQ(grid.names().size(), 4u);

    Grid preset(rt, "JungleLevel_1", 4);
    // Set before the creator's first frame, so it counts as already built and keeps its single
    // button.
    preset.creator->DoOnce = true;
    auto* empty = rt.make("EmptyGrid")->addComponent<LevelButtonCreator>();
    rt.stepFrames(1);
    EXPECT_EQ(preset.names().size(), 1u);
    EXPECT_EQ(empty->transform().childCount(), 0);
    // Without a first button the default count of 20 stays as it was, with no number added.
    EXPECT_EQ(empty->ObjToCreateCount, 20);
}

TEST(LevelButtonCreator, AFirstButtonWithoutANumberIsReportedAndNothingIsMade) {
    TestRuntime rt;
    // No underscore and number to continue from, so the first button remains alone and the log
    // names it.
    Grid grid(rt, "AirportLevel", 5);
    rt.stepFrames(1);
    EXPECT_EQ(grid.names().size(), 1u);
    EXPECT_TRUE(rt.log().contains("'AirportLevel' is not named prefix_number"));
}
