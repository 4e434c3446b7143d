#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

#include <vector>

struct UiVertex;

// A vertical colour gradient over a UI element's mesh, bottom colour to top colour.
class Gradient1 : public MonoBehaviour {
public:
    Color topColor = Color::white();
    Color bottomColor = Color::black();

    static void reflect(Reflect<Gradient1>& r);

    // Colours the vertices of the element's mesh as it is built.
    void ModifyMesh(std::vector<UiVertex>& vertices) const;
};
