/*
 * Turns the living renderers into GL calls, camera by camera. A draw gathers the renderers once;
 * each camera then clears, lets the renderers it sees fill a new DrawList, and issues the opaque
 * items before the blended ones. Meshes and loose triangles have a program each, and its camera
 * uniforms must be set before it draws an item. GL state is set afresh per camera, so nothing here
 * relies on what the previous one left, except that depth writes must be on again before the next
 * clear.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

#include <epoxy/gl.h>

namespace {

// The one light of the world: from above, a little to the right and behind the usual side view.
const Vector3 lightDirection = glm::normalize(Vector3{0.3f, -1.0f, 0.5f});

// The pointers are borrowed from the objects' components, so the list is rebuilt for each draw and
// not kept.
std::vector<Renderer*> aliveRenderers() {
    std::vector<Renderer*> renderers;
    for (const auto& object : Runtime::current().objects())
        for (const auto& component : object->components())
            if (auto* r = dynamic_cast<Renderer*>(component.get()); r && r->isAlive()) renderers.push_back(r);
    return renderers;
}

// The order matches u_bend in the shaders. With both curvatures at 0 nothing bends, whatever _Dist
// is.
Vector3 bendValues() {
    return {Shader::getGlobalFloat("_CurvatureX"), Shader::getGlobalFloat("_CurvatureY"),
            Shader::getGlobalFloat("_Dist")};
}

// Layer 5 tests bit 32 of the mask. A layer outside 0..31 has no bit to test, so every camera sees
// it.
bool sees(const Camera& camera, const Renderer& renderer) {
    const int layer = renderer.gameObject().layer();
    return layer < 0 || layer > 31 || (camera.cullingMask() & (1 << layer)) != 0;
}

}  // namespace

SceneRenderer::SceneRenderer(GlResourceCache& cache)
    : cache_(cache),
      meshProgram_(ShaderSources::meshVertex().c_str(), ShaderSources::meshFragment().c_str()),
      streamProgram_(ShaderSources::streamVertex().c_str(), ShaderSources::streamFragment().c_str()) {}

void SceneRenderer::draw(int width, int height) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<Renderer*> renderers = aliveRenderers();
    for (const Camera* camera : Camera::allCameras()) drawCamera(*camera, renderers);
}

void SceneRenderer::clear(const Camera& camera) const {
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color c =
                camera.clearFlags() == CameraClearFlags::Skybox ? Camera::skyColor : camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already in the frame, so this camera draws on top of them.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void SceneRenderer::drawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    clear(camera);
    DrawList list(camera.worldToCameraMatrix());
    for (const Renderer* renderer : renderers)
        if (sees(camera, *renderer)) renderer->collect(list, camera);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise, the opposite of GL's default; meshes wound the other way would
    // lose their outer side.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    useMeshProgram(camera);
    for (const DrawItem& item : list.opaque()) drawMesh(item);
    drawBlended(camera, list);
    // drawBlended turned depth writes off, and the next camera's clear needs them.
    glDepthMask(GL_TRUE);
}

void SceneRenderer::useMeshProgram(const Camera& camera) {
    meshProgram_.use();
    meshProgram_.set("u_view", camera.worldToCameraMatrix());
    meshProgram_.set("u_projection", camera.projectionMatrix());
    meshProgram_.set("u_bend", bendValues());
    meshProgram_.set("u_lightDirection", lightDirection);
    meshProgram_.set("u_texture", 0);
}

void SceneRenderer::useStreamProgram(const Camera& camera) {
    streamProgram_.use();
    streamProgram_.set("u_view", camera.worldToCameraMatrix());
    streamProgram_.set("u_projection", camera.projectionMatrix());
    streamProgram_.set("u_bend", bendValues());
    streamProgram_.set("u_texture", 0);
}

void SceneRenderer::drawMesh(const DrawItem& item) {
    const Material& m = *item.material;
    meshProgram_.set("u_model", item.model);
    // Keeps normals perpendicular under uneven scale: a scale of (2, 1, 1) halves a normal's x
    // instead of doubling it.
    meshProgram_.set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    meshProgram_.set("u_color", m.color());
    meshProgram_.set("u_uvTransform", Vector4(m.mainTextureScale(), m.mainTextureOffset()));
    meshProgram_.set("u_lit", m.isSprite() ? 0 : 1);
    cache_.bindTexture(m.mainTexture().get());
    cache_.mesh(*item.mesh).draw();
    ++drawCalls_;
}

void SceneRenderer::drawBlended(const Camera& camera, const DrawList& list) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 1 ×
    // 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still hidden by opaque ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // True because drawCamera has just bound the mesh program. Depth order may mix both kinds of
    // item, so the program is switched only when the kind changes.
    bool meshProgramInUse = true;
    for (const DrawItem* item : list.blendedFarthestFirst()) {
        if (item->mesh) {
            if (!meshProgramInUse) useMeshProgram(camera);
            meshProgramInUse = true;
            drawMesh(*item);
            continue;
        }
        if (meshProgramInUse) useStreamProgram(camera);
        meshProgramInUse = false;
        cache_.bindTexture(item->texture);
        stream_.draw(item->vertices);
        ++drawCalls_;
    }
}
