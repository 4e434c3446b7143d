#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

class UiPainter;

// Something drawn over the world after every camera (the UI's canvases). Overlays draw in ascending
// overlayOrder, ties in creation order.
class ScreenOverlay : public Behaviour {
public:
    virtual int overlayOrder() const = 0;
    // `screenSize` in pixels.
    virtual void paint(UiPainter& painter, const Vector2& screenSize) = 0;
};
