/*
 * Maps texture and mesh ids to GPU copies, comparing revisions on each request to decide whether a
 * copy is still current. Requests stamp the entry with the frame number, which endFrame advances
 * before dropping old entries.
 */
#include "engine/render/GlResourceCache.h"

#include "engine/render/Mesh.h"

namespace {

// Frames a GPU copy may go unused before it is let go.
constexpr long long keepFrames = 300;

}  // namespace

GlResourceCache::GlResourceCache() : white_(1, 1) { white_.fill(Color::white()); }

void GlResourceCache::bindTexture(const Texture2D* texture) {
    if (!texture) texture = &white_;
    Entry<GlTexture>& e = textures_[texture->id()];
    if (!e.gpu) {
        e.gpu = std::make_unique<GlTexture>(*texture);
    } else if (e.revision != texture->revision()) {
        e.gpu->upload(*texture);
    }
    e.revision = texture->revision();
    e.lastUsed = frame_;
    e.gpu->bind();
}

// The reference lasts until the mesh is rebuilt or its entry expires.
const GlMeshBuffer& GlResourceCache::mesh(const Mesh& mesh) {
    Entry<GlMeshBuffer>& e = meshes_[mesh.id()];
    if (!e.gpu || e.revision != mesh.revision()) e.gpu = std::make_unique<GlMeshBuffer>(mesh);
    e.revision = mesh.revision();
    e.lastUsed = frame_;
    return *e.gpu;
}

void GlResourceCache::endFrame() {
    ++frame_;
    // A copy last used in frame 10 survives at 310 and goes at 311.
    const auto stale = [this](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; };
    std::erase_if(textures_, stale);
    std::erase_if(meshes_, stale);
}
