/*
 * Runs a small mesh through the gradient and checks the vertex colours, including a mesh with no
 * height.
 */
#include "engine/render/UiPainter.h"
#include "game/framework/Gradient1.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(Gradient1, ColoursEachVertexByItsHeightBetweenTheLowestAndHighest) {
    TestRuntime rt;
    auto* gradient = rt.make("Title")->addComponent<Gradient1>();
    gradient->topColor = {1, 1, 1, 1};
    gradient->bottomColor = {0, 0, 0, 0};
    // The lowest vertex comes first and the highest second, so the third lies at (15 - 10) / (30 -
    // 10) = 0.25 between the two colours.
    std::vector<UiVertex> mesh{{{0, 10}, {}, {}}, {{5, 30}, {}, {}}, {{9, 15}, {}, {}}};
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color.r, 0.0f);
    EXPECT_EQ(mesh[1].color.g, 1.0f);
    EXPECT_FLOAT_EQ(mesh[2].color.a, 0.25f);
    std::vector<UiVertex> flat{{{0, 5}, {}, {}}, {{9, 5}, {}, {}}};
    gradient->ModifyMesh(flat);  // no height: the bottom colour, not a division by zero
    EXPECT_EQ(flat[1].color.a, 0.0f);
}
