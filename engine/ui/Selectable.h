#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

template <class T>
class Reflect;

// A control the event system delivers taps to. It hears nothing while it is not interactable: switched
// off, not alive, or locked by a canvas group above it.
class Selectable : public Behaviour {
public:
    static void reflect(Reflect<Selectable>& r);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool isInteractable() const;

    // From the event system; points are screen pixels from the bottom left.
    virtual void pointerDown(const Vector2& /*screenPoint*/) {}
    virtual void pointerDrag(const Vector2& /*screenPoint*/) {}
    // A press that landed here slid off it (or the control stopped taking taps), then came back.
    virtual void pointerExit() {}
    virtual void pointerEnter() {}
    virtual void pointerUp() {}
    virtual void pointerClick() {}
    virtual void submit() {}

private:
    bool interactable_ = true;
};
