/*
 * Arranges the active children of a rectangle as a grid by rewriting their anchors, size and
 * anchored position. layout() collects the children, asks columnsFor for a column count, derives
 * the rows from it, then places the cells by index. Nothing is remembered between runs, so each
 * one starts afresh from the current children and fields.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"

#include <algorithm>
#include <cmath>
#include <vector>

void GridLayoutGroup::reflect(Reflect<GridLayoutGroup>& r) {
    r.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount)
        .field("childAlignment", &GridLayoutGroup::childAlignment);
}

STUNTLINE_COMPONENT(GridLayoutGroup);

int GridLayoutGroup::columnsFor(int children, float width) const {
    const int count = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) return count;
    // Rounds up, so 7 children with a count of 3 give (7 + 2) / 3 = 3 columns.
    if (constraint == GridConstraint::FixedRowCount) return std::max((children + count - 1) / count, 1);
    const float step = cellSize.x + spacing.x;
    // n columns have only n - 1 gaps, so one spacing is added to the width first: width 320, cells
    // of 100 and spacing 10 give 330 / 110 = 3. A step of zero or less would break the division
    // and means one column instead.
    const int fitting = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1;
    // Never more columns than children, so a centred block is measured by the cells it really has.
    return std::clamp(fitting, 1, std::max(children, 1));
}

void GridLayoutGroup::layout() {
    auto* area = dynamic_cast<RectTransform*>(&transform());
    if (!area) return;
    std::vector<RectTransform*> cells;
    for (Transform* child : area->children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && rect->gameObject().activeSelf())
            cells.push_back(rect);
    if (cells.empty()) return;

    // The area's own size: a grid's rectangle keeps its anchors together.
    const Vector2 size = area->sizeDelta();
    const int columns = columnsFor(static_cast<int>(cells.size()), size.x);
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    // Offsets of the block's top-left corner from the area's top-left corner.
    const float left = childAlignment == GridAlignment::UpperLeft ? 0.0f : (size.x - block.x) / 2;
    const float top = childAlignment == GridAlignment::MiddleCenter ? (size.y - block.y) / 2 : 0.0f;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        RectTransform& cell = *cells[i];
        cell.setAnchorMin({0.0f, 1.0f});
        cell.setAnchorMax({0.0f, 1.0f});
        cell.setSizeDelta(cellSize);
        // The anchored position places the cell's pivot, not its corner. Pivot y counts from the
        // bottom while rows count from the top, hence 1 - y; the final y is negated because the
        // anchor is the area's top edge.
        const Vector2 pivotOffset{cell.pivot().x * cellSize.x, (1.0f - cell.pivot().y) * cellSize.y};
        cell.setAnchoredPosition({left + column * (cellSize.x + spacing.x) + pivotOffset.x,
                                  -(top + row * (cellSize.y + spacing.y) + pivotOffset.y)});
    }
}
