#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

template <class T>
class Reflect;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A position 0..1 along a track, shown by its handle: the handle's anchors cover `size` of the track at
// `value`. Dragging on the track moves the value; every change raises onValueChanged with the new value.
class Scrollbar : public Selectable {
public:
    static void reflect(Reflect<Scrollbar>& r);

    float value() const;
    void setValue(float value);
    float size() const { return size_; }
    void setSize(float size);
    ScrollbarDirection direction() const { return direction_; }
    void setDirection(ScrollbarDirection direction);
    // 0 for a continuous value, otherwise the number of positions it snaps to.
    int numberOfSteps() const { return numberOfSteps_; }
    void setNumberOfSteps(int steps);
    const Ref<RectTransform>& handleRect() const { return handleRect_; }
    void setHandleRect(RectTransform* handle);

    UiEvent<float> onValueChanged;

    void pointerDown(const Vector2& screenPoint) override;
    void pointerDrag(const Vector2& screenPoint) override;

protected:
    void engineEnable() override;

private:
    float stepped(float value) const;
    bool horizontal() const;
    bool reversed() const;
    void placeHandle() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    int numberOfSteps_ = 0;
    Ref<RectTransform> handleRect_;
};

template <>
struct EnumNames<ScrollbarDirection> {
    static std::vector<std::pair<std::string_view, ScrollbarDirection>> all() {
        return {{"LeftToRight", ScrollbarDirection::LeftToRight},
                {"RightToLeft", ScrollbarDirection::RightToLeft},
                {"BottomToTop", ScrollbarDirection::BottomToTop},
                {"TopToBottom", ScrollbarDirection::TopToBottom}};
    }
};
