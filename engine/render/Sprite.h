#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture2D.h"

#include <memory>

// A rectangle of a texture with a pivot: what images and sprite renderers show.
class Sprite {
public:
    using Rect = RectTransform::Rect;

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

    // `rect` in texture pixels (bottom-left origin); `pivot` 0..1 within it.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The whole texture, pivot in the middle.
    static std::shared_ptr<Sprite> ofTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The rectangle in texture coordinates 0..1.
    Rect uvRect() const;
    // Width and height in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

// A texture path for the whole picture ("pictures/coin.png"), or
// {texture: path, rect: [x, y, w, h], pivot: [x, y], pixelsPerUnit: n}.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : PlainCopy<std::shared_ptr<Sprite>> {
    static bool read(const Value& v, std::shared_ptr<Sprite>& out, FieldReadContext& c);
};
