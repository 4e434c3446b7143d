#pragma once
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <memory>

template <class T>
class Reflect;

enum class ImageType { Simple, Filled };

// A sprite (or plain colour) in its rectangle, tinted by its colour. A filled image shows only part of
// it: fillAmount (0..1) of the way across, up, or round from its fill origin.
class Image : public Graphic {
public:
    static void reflect(Reflect<Image>& r);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const;
    // Kept within 0..1.
    void setFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Shows the sprite at its own proportions, centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void paint(UiPainter& painter, const Rect& rect, float alpha, float scale) override;

private:
    Rect fitted(const Rect& rect) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

template <>
struct EnumNames<ImageType> {
    static std::vector<std::pair<std::string_view, ImageType>> all() {
        return {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}};
    }
};
