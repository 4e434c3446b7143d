/*
 * Works out the pixels per canvas unit from a fixed factor or from the screen's ratio to the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"

#include <cmath>

void CanvasScaler::reflect(Reflect<CanvasScaler>& r) {
    r.field("uiScaleMode", &CanvasScaler::mode_)
        .field("scaleFactor", &CanvasScaler::scaleFactor_)
        .field("referenceResolution", &CanvasScaler::referenceResolution_)
        .field("matchWidthOrHeight", &CanvasScaler::match_);
}

STUNTLINE_COMPONENT(CanvasScaler);

float CanvasScaler::scaleFor(const Vector2& screenSize) const {
    // A reference side of zero or less has no usable ratio or logarithm, so the fixed factor
    // serves instead.
    if (mode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f)
        return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    // Blended in log space, so that twice as wide and half as high cancel out at match 0.5.
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // For a reference of 800 by 600 and a screen of 1600 by 600 the logs are 1 and 0: match 0
    // gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(Mathf::lerp(logWidth, logHeight, match_));
}
