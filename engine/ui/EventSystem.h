#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

#include <vector>

class Graphic;

// Delivers taps to the UI. Each frame, before Update, it reads the touches (the mouse stands in for the
// first one) and finds the topmost raycast target under each: root canvases by sortingOrder, and within a
// canvas later objects over earlier ones. The control that owns the hit graphic — on its object or the
// nearest above it — hears pointer down when a finger lands, pointer up when it lifts, and a click when it
// lifts over the same control. While a finger is held, its control hears it slide off and back on; one that
// stops being interactable under a held finger hears it leave, and otherwise controls that are not
// interactable hear nothing.
class EventSystem final : public EngineModule {
public:
    static EventSystem& current();

    void beforeUpdate() override;

    // The topmost raycast target under a point in screen pixels from the bottom left, or null.
    Graphic* raycast(const Vector2& screenPoint) const;
    // The control a tap at that point would reach, interactable or not, or null.
    Selectable* controlAt(const Vector2& screenPoint) const;
    // Whether the pointer or any touch is over a raycast target.
    bool isPointerOverGameObject() const;
    // The last control pressed; the "Submit" button submits it.
    Selectable* selected() const { return selected_.get(); }
    void setSelected(Selectable* control) { selected_ = control; }

private:
    struct Press {
        int fingerId;
        Ref<Selectable> control;
        bool over = true;
    };

    void pressed(int fingerId, const Vector2& point);
    void dragged(int fingerId, const Vector2& point);
    void released(int fingerId, const Vector2& point, bool canceled);
    Press* pressOf(int fingerId);
    static void follow(Press& press, bool over);

    std::vector<Press> presses_;
    Ref<Selectable> selected_;
};
