#pragma once
#include "engine/render/DrawList.h"

#include <vector>

// Triangles rebuilt every frame (overlays, lines, particles): position, texture coordinate and colour per
// vertex, uploaded just before they are drawn.
class GlStreamBuffer {
public:
    using Vertex = WorldVertex;

    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    void draw(const std::vector<Vertex>& vertices) const;

private:
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
};
