#pragma once
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

#include <memory>

template <class T>
class Reflect;

// A texture in its rectangle, tinted by its colour; uvRect picks the part of the texture shown.
class RawImage : public Graphic {
public:
    static void reflect(Reflect<RawImage>& r);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& rect) { uvRect_ = rect; }

    void paint(UiPainter& painter, const Rect& rect, float alpha, float scale) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};
