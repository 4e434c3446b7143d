/*
 * Defines the kinds of tween and pairs each with its text name.
 */
#pragma once
#include "engine/core/EnumNames.h"

// What a tween moves.
enum class TweenerType { Position = 0, Scale = 1, UIPosition = 2 };

template <>
struct EnumNames<TweenerType> {
    // A new enumerator needs its row here too, or it has no entry in the list of names.
    static std::vector<std::pair<std::string_view, TweenerType>> all() {
        return {{"Position", TweenerType::Position},
                {"Scale", TweenerType::Scale},
                {"UIPosition", TweenerType::UIPosition}};
    }
};
