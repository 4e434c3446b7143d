/*
 * Turns a sprite into two textured triangles in world space for the draw list. Size and pivot give
 * the corners, the flips change only the texture coordinates, and the object's matrix places the
 * result.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

#include <utility>

void SpriteRenderer::reflect(Reflect<SpriteRenderer>& r) {
    r.inherit<Renderer>()
        .field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_);
}

STUNTLINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::collect(DrawList& list, const Camera&) const {
    if (!sprite_) return;
    const Vector2 size = sprite_->size();
    // Puts the pivot at the object's origin: size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1,
    // 1).
    const Vector2 low = -sprite_->pivot() * size;
    const Vector2 high = low + size;
    Sprite::Rect uv = sprite_->uvRect();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Swapping texture coordinates mirrors the picture inside the same corners, so an off-centre
    // pivot does not shift it.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const Color c = modulate(color_, drawMaterial().color());
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const auto at = [&](float x, float y, float u, float v) {
        return WorldVertex{Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)), {u, v}, c};
    };
    const WorldVertex a = at(low.x, low.y, u0, v0), b = at(high.x, low.y, u1, v0);
    const WorldVertex d = at(high.x, high.y, u1, v1), e = at(low.x, high.y, u0, v1);
    // The two triangles share the diagonal from a to d.
    list.addTriangles(sprite_->texture().get(), {a, b, d, a, d, e}, transform().position());
}
