/*
 * Checks where a grid layout puts its children, from counting the columns that fit to skipping
 * hidden children. Grid builds an area of 300 × 200 with the wanted number of 80 × 60 cells; tests
 * then either call layout() themselves or let a frame do it. Positions are those of cell centres
 * measured from the area's top left corner, so y is negative going down.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Needs a live TestRuntime, so tests declare that first. The constructor must set area before
// anything calls rect(), which reads it. The casts to RectTransform are unchecked and rely on
// createUI() giving the object one.
struct Grid {
    explicit Grid(int children) {
        area = GameObject::createUI("Grid");
        rect().setSizeDelta({300.0f, 200.0f});
        grid = area->addComponent<GridLayoutGroup>();
        grid->cellSize = {80.0f, 60.0f};
        grid->spacing = {10.0f, 5.0f};
        for (int i = 0; i < children; ++i) {
            GameObject* cell = GameObject::createUI("Cell" + std::to_string(i));
            cell->transform().setParent(&area->transform(), false);
            cells.push_back(static_cast<RectTransform*>(&cell->transform()));
        }
    }
    RectTransform& rect() const { return static_cast<RectTransform&>(area->transform()); }
    GameObject* area;
    GridLayoutGroup* grid;
    std::vector<RectTransform*> cells;
};

}  // namespace

TEST(GridLayoutGroup, FillsRowsLeftToRightFromTheTopWithAsManyColumnsAsFit) {
    TestRuntime rt;
    Grid g(5);
    g.grid->layout();
    // 300 wide fits three 80-wide cells with 10 between them; centre pivots.
    const Vector2 expected[] = {{40, -30}, {130, -30}, {220, -30}, {40, -95}, {130, -95}};
    // Three columns take 3 × 80 + 2 × 10 = 260 of 300; a fourth would need 350. The second centre
    // is at 80 + 10 + 40 = 130, and the second row at -(60 + 5 + 30) = -95.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.cells[i]->anchoredPosition(), expected[i]) << i;
        EXPECT_EQ(g.cells[i]->sizeDelta(), Vector2(80.0f, 60.0f)) << i;
        EXPECT_EQ(g.cells[i]->anchorMin(), Vector2(0.0f, 1.0f)) << i;
    }
}

TEST(GridLayoutGroup, ConstraintsAlignmentAndHiddenChildren) {
    TestRuntime rt;
    Grid g(4);
    g.cells[1]->gameObject().setActive(false);
    g.grid->constraint = GridConstraint::FixedColumnCount;
    g.grid->constraintCount = 2;
    g.grid->childAlignment = GridAlignment::UpperCenter;
    g.grid->layout();
    // Two columns of 80 + 10 + 80 = 170 centred in 300: the block starts 65 in; the hidden child takes no cell.
    EXPECT_EQ(g.cells[0]->anchoredPosition(), Vector2(105.0f, -30.0f));
    EXPECT_EQ(g.cells[2]->anchoredPosition(), Vector2(195.0f, -30.0f));
    // The last child is the third visible one, so with two columns it opens the second row.
    EXPECT_EQ(g.cells[3]->anchoredPosition(), Vector2(105.0f, -95.0f));

    g.grid->constraint = GridConstraint::FixedRowCount;
    g.grid->constraintCount = 1;
    g.grid->childAlignment = GridAlignment::UpperLeft;
    g.grid->layout();
    // Back at the left edge, the third column's centre is 2 × (80 + 10) + 40 = 220.
    EXPECT_EQ(g.cells[3]->anchoredPosition(), Vector2(220.0f, -30.0f)) << "one row holds all three";
}

TEST(GridLayoutGroup, ChildrenAddedLaterFindTheirCellAfterTheFrame) {
    TestRuntime rt;
    Grid g(1);
    rt.stepFrames(1);
    GameObject* late = GameObject::createUI("Late");
    late->transform().setParent(&g.area->transform(), false);
    // No call to layout() here: the frame alone must notice the new child and give it the second
    // cell.
    rt.stepFrames(1);
    EXPECT_EQ(static_cast<RectTransform&>(late->transform()).anchoredPosition(), Vector2(130.0f, -30.0f));
}
