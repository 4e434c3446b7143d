#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"

template <class T>
class Reflect;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sizes its object's canvas: a fixed number of screen pixels per canvas unit, or a layout made for a
// reference resolution and scaled to the screen, following its width (match 0), its height (match 1) or
// a blend of the two.
class CanvasScaler : public Behaviour {
public:
    static void reflect(Reflect<CanvasScaler>& r);

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { match_ = match; }

    // Screen pixels per canvas unit on a screen of this size.
    float scaleFor(const Vector2& screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
};

template <>
struct EnumNames<ScaleMode> {
    static std::vector<std::pair<std::string_view, ScaleMode>> all() {
        return {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
    }
};
