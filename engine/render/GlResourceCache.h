#pragma once
#include "engine/render/GlMeshBuffer.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class Mesh;

// The GPU copies of textures and meshes, made on first use and made again when their content changes.
// Copies nobody drew for a while are let go, since the texture or mesh may be gone.
class GlResourceCache {
public:
    GlResourceCache();

    // A null texture binds plain white.
    void bindTexture(const Texture2D* texture);
    const GlMeshBuffer& mesh(const Mesh& mesh);
    void endFrame();

private:
    template <class Gpu>
    struct Entry {
        std::unique_ptr<Gpu> gpu;
        int revision = 0;
        long long lastUsed = 0;
    };

    Texture2D white_;
    std::unordered_map<std::uint64_t, Entry<GlTexture>> textures_;
    std::unordered_map<std::uint64_t, Entry<GlMeshBuffer>> meshes_;
    long long frame_ = 0;
};
