/*
 * Draws overlay triangles through the stream shader. begin sets the blend and depth state and a
 * pixel-sized canvas, beginCanvas may change the units, and drawTriangles widens the vertices and
 * draws them.
 */
#include "engine/render/GlUiPainter.h"

#include "engine/render/GlResourceCache.h"
#include "engine/render/ShaderSources.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

GlUiPainter::GlUiPainter(GlResourceCache& cache)
    : cache_(cache), program_(ShaderSources::streamVertex().c_str(), ShaderSources::streamFragment().c_str()) {}

void GlUiPainter::begin(int width, int height) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha is weighted by one, so half-transparent paint over an opaque frame stays opaque: 0.5 +
    // 1 × 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("u_view", Matrix4x4(1.0f));
    program_.set("u_bend", Vector3{0.0f});
    program_.set("u_texture", 0);
    beginCanvas({static_cast<float>(width), static_cast<float>(height)});
}

void GlUiPainter::beginCanvas(const Vector2& size) {
    // The origin is bottom left with y up; 800 units across 1600 pixels makes a unit two pixels
    // wide.
    program_.set("u_projection", glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f));
}

void GlUiPainter::drawTriangles(const std::vector<UiVertex>& vertices, const Texture2D* texture) {
    if (vertices.empty()) return;
    // Clearing keeps the capacity for the next call.
    scratch_.clear();
    for (const UiVertex& v : vertices) scratch_.push_back({{v.position, 0.0f}, v.uv, v.color});
    cache_.bindTexture(texture);
    stream_.draw(scratch_);
    ++drawCalls_;
}
