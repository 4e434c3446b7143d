#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/RectTransform.h"

// A rectangle in a scene file: [x, y, width, height].
template <>
struct FieldCodec<RectTransform::Rect> : PlainCopy<RectTransform::Rect> {
    static bool read(const Value& v, RectTransform::Rect& out, FieldReadContext& c) {
        return readFloats(v, &out.x, 4, c);
    }
};
