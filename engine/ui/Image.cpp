/*
 * Draws a sprite, or a plain tinted area when there is none, as one quad or as the triangles of a
 * partial fill. paint() first narrows the rectangle through fitted(), then picks the route by
 * type_.
 */
#include "engine/ui/Image.h"

#include "engine/core/Reflect.h"

#include <algorithm>

void Image::reflect(Reflect<Image>& r) {
    // "type" names the component in a scene file, so the image's own type goes by "imageType".
    r.inherit<Graphic>()
        .field("sprite", &Image::sprite_)
        .field("imageType", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_);
}

STUNTLINE_COMPONENT(Image);

// A scene file may say anything; the image never shows more than all of itself.
float Image::fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }
void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// Shrinks one side and centres the result. A square sprite in a 200 by 100 rectangle has aspect 1
// against 2, so the width becomes 100 and x moves right by 50.
Image::Rect Image::fitted(const Rect& rect) const {
    // Both heights are divisors below, so a flat sprite or rectangle is returned unfitted.
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    if (rect.width / rect.height > spriteAspect) {
        const float width = rect.height * spriteAspect;
        return {rect.x + (rect.width - width) / 2, rect.y, width, rect.height};
    }
    const float height = rect.width / spriteAspect;
    return {rect.x, rect.y + (rect.height - height) / 2, rect.width, height};
}

void Image::paint(UiPainter& painter, const Rect& rect, float alpha, float) {
    // Fitting comes before filling, so the fill amount is measured across the visible sprite
    // rather than the whole rectangle.
    const Rect area = fitted(rect);
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    const Texture2D* texture = sprite_ ? sprite_->texture().get() : nullptr;
    const Color color = fadedColor(alpha);
    if (type_ == ImageType::Filled)
        painter.drawTriangles(
            ImageFill::triangles(area, uv, color, fillMethod_, fillOrigin_, fillAmount(), fillClockwise_), texture);
    else
        painter.drawQuad(area, uv, color, texture);
}
