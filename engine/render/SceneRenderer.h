#pragma once
#include "engine/render/GlProgram.h"
#include "engine/render/GlStreamBuffer.h"

#include <vector>

class Camera;
class DrawList;
struct DrawItem;
class GlResourceCache;
class Renderer;

// Draws the world: every alive camera in depth order, each clearing as it says and drawing the alive
// renderers of the layers it sees, opaque meshes first and blended draws after them, farthest first.
class SceneRenderer {
public:
    explicit SceneRenderer(GlResourceCache& cache);

    bool valid() const { return meshProgram_.valid() && streamProgram_.valid(); }
    // Into the bound frame of `width` × `height` pixels.
    void draw(int width, int height);
    // Draw calls made by the last draw.
    int drawCalls() const { return drawCalls_; }

private:
    void drawCamera(const Camera& camera, const std::vector<Renderer*>& renderers);
    void clear(const Camera& camera) const;
    void useMeshProgram(const Camera& camera);
    void useStreamProgram(const Camera& camera);
    void drawMesh(const DrawItem& item);
    void drawBlended(const Camera& camera, const DrawList& list);

    GlResourceCache& cache_;
    GlProgram meshProgram_;
    GlProgram streamProgram_;
    GlStreamBuffer stream_;
    int drawCalls_ = 0;
};
