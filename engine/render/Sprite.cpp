/*
 * Builds sprites from a texture and a pixel rectangle, and reads them from scene values. A plain
 * path becomes a sprite of the whole picture, while a map may override the rectangle, pivot and
 * scale. Both forms go through the texture codec and end in create.
 */
#include "engine/render/Sprite.h"

// A pixelsPerUnit of zero or less becomes 100, so size() never divides by zero. The name is taken
// from the member because the parameter has been moved from.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {
    if (texture_) name_ = texture_->name();
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::ofTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    // Measured before the texture is moved away below. Without a texture the rectangle is 1 × 1.
    const Rect whole{0, 0, texture ? static_cast<float>(texture->width()) : 1.0f,
                     texture ? static_cast<float>(texture->height()) : 1.0f};
    return create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

// For a 128 × 64 texture, the rectangle (32, 16, 64, 32) gives (0.25, 0.25, 0.5, 0.5).
Sprite::Rect Sprite::uvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

namespace {

bool readSpriteMap(const Value& v, std::shared_ptr<Sprite>& out, FieldReadContext& c) {
    const Value* path = v.find("texture");
    if (!path) return c.error(v, "a sprite needs a texture"), false;
    std::shared_ptr<Texture2D> texture;
    // The codec accepts an empty path and yields null, which a sprite map does not allow.
    if (!FieldCodec<std::shared_ptr<Texture2D>>::read(*path, texture, c) || !texture) return false;
    Sprite::Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // Four floats are written starting at x, so the rectangle's members must lie in the order x,
    // y, width, height.
    if (const Value* r = v.find("rect"); r && !readFloats(*r, &rect.x, 4, c)) return false;
    if (const Value* p = v.find("pivot"); p && !FieldCodec<Vector2>::read(*p, pivot, c)) return false;
    if (const Value* u = v.find("pixelsPerUnit"); u && !FieldCodec<float>::read(*u, pixelsPerUnit, c)) return false;
    out = Sprite::create(std::move(texture), rect, pivot, pixelsPerUnit);
    return true;
}

}  // namespace

bool FieldCodec<std::shared_ptr<Sprite>>::read(const Value& v, std::shared_ptr<Sprite>& out, FieldReadContext& c) {
    // Cleared first, so a failed read leaves null rather than the former sprite. A null or empty
    // value is a valid way to say no sprite.
    out = nullptr;
    if (v.isNull() || (v.isScalar() && v.text().empty())) return true;
    if (v.isMap()) return readSpriteMap(v, out, c);
    std::shared_ptr<Texture2D> texture;
    if (!FieldCodec<std::shared_ptr<Texture2D>>::read(v, texture, c)) return false;
    out = Sprite::ofTexture(std::move(texture));
    return true;
}
