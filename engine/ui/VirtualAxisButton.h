#pragma once
#include "engine/ui/Selectable.h"

#include <string>

template <class T>
class Reflect;

// An on-screen control that holds a virtual input axis at `axisValue` while a finger or the pointer is down
// on it: the touch layer's way of riding with "Horizontal" and "Vertical". Letting go hands the axis to
// another held button of the same axis, or lets it go; so does a finger sliding off, until it slides back.
class VirtualAxisButton : public Selectable {
public:
    static void reflect(Reflect<VirtualAxisButton>& r);

    std::string axisName = "Horizontal";
    float axisValue = 1.0f;

    bool isHeld() const { return held_; }

    void pointerDown(const Vector2& screenPoint) override;
    void pointerUp() override;
    void pointerExit() override;
    void pointerEnter() override;

protected:
    // A control hidden while held (the ride's controls at a crash) lets its axis go.
    void engineDisable() override;

private:
    void hold();
    void letGo();

    bool held_ = false;
};
