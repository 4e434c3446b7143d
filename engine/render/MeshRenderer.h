#pragma once
#include "engine/render/Renderer.h"

template <class T>
class Reflect;

// Draws the mesh of its object's MeshFilter with its material; nothing without a filter.
class MeshRenderer : public Renderer {
public:
    static void reflect(Reflect<MeshRenderer>& r);
    void collect(DrawList& list, const Camera& camera) const override;
};
