/*
 * Draws a texture across the whole rectangle as a single quad, sampling only the uvRect_ part,
 * with no fitting to the texture's proportions.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Reflect.h"
#include "engine/render/RectCodec.h"
#include "engine/render/UiPainter.h"

void RawImage::reflect(Reflect<RawImage>& r) {
    r.inherit<Graphic>().field("texture", &RawImage::texture_).field("uvRect", &RawImage::uvRect_);
}

STUNTLINE_COMPONENT(RawImage);

void RawImage::paint(UiPainter& painter, const Rect& rect, float alpha, float) {
    painter.drawQuad(rect, uvRect_, fadedColor(alpha), texture_.get());
}
