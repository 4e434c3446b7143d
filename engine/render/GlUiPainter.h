#pragma once
#include "engine/render/GlProgram.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/UiPainter.h"

class GlResourceCache;

// Paints the screen overlays over the drawn world: blended, without depth, in canvas units.
class GlUiPainter final : public UiPainter {
public:
    explicit GlUiPainter(GlResourceCache& cache);

    bool valid() const { return program_.valid(); }
    // Sets the GL state overlays draw with.
    void begin(int width, int height);
    void beginCanvas(const Vector2& size) override;
    void drawTriangles(const std::vector<UiVertex>& vertices, const Texture2D* texture) override;
    int drawCalls() const { return drawCalls_; }

private:
    GlResourceCache& cache_;
    GlProgram program_;
    GlStreamBuffer stream_;
    std::vector<WorldVertex> scratch_;
    int drawCalls_ = 0;
};
