#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

template <class T>
class Reflect;

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAlignment { UpperLeft, UpperCenter, MiddleCenter };

// Lays the active children of its rectangle out in cells, row by row, in sibling order; each child
// takes the cell's size. It keeps doing so every frame, so children added by code find their place.
class GridLayoutGroup : public MonoBehaviour {
public:
    static void reflect(Reflect<GridLayoutGroup>& r);

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridAlignment childAlignment = GridAlignment::UpperLeft;

    // Places the children now; also run after every frame's updates.
    void layout();

protected:
    void OnEnable() override { layout(); }
    void LateUpdate() override { layout(); }

private:
    int columnsFor(int children, float width) const;
};

template <>
struct EnumNames<GridConstraint> {
    static std::vector<std::pair<std::string_view, GridConstraint>> all() {
        return {{"Flexible", GridConstraint::Flexible},
                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                {"FixedRowCount", GridConstraint::FixedRowCount}};
    }
};

template <>
struct EnumNames<GridAlignment> {
    static std::vector<std::pair<std::string_view, GridAlignment>> all() {
        return {{"UpperLeft", GridAlignment::UpperLeft},
                {"UpperCenter", GridAlignment::UpperCenter},
                {"MiddleCenter", GridAlignment::MiddleCenter}};
    }
};
