#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class RectTransform;
class Scrollbar;

// Moves a panel's content with a vertical scroll bar: at the bar's top (1) the content rests where it was
// laid out, at its bottom (0) it has moved up by `travel` pixels.
class ScrolledByBar : public MonoBehaviour {
public:
    Ref<Scrollbar> scrollbar;
    Ref<RectTransform> content;
    float travel = 100.0f;

    static void reflect(Reflect<ScrolledByBar>& r);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vector2 rest_{0.0f};
};
