/*
 * Cuts level names apart at their underscores and builds them again from a prefix and a number.
 */
#include "game/menus/LevelName.h"

#include "game/base/IntegerText.h"

std::string LevelName::prefix(std::string_view name) { return std::string(name.substr(0, name.find('_'))); }

std::optional<int> LevelName::number(std::string_view name) {
    const size_t start = name.find('_');
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(start + 1);
    // A second underscore ends the number, so "Level_3_b" hands "3" to the parser; without one,
    // the rest is taken.
    return IntegerText::parse(rest.substr(0, rest.find('_')));
}

std::string LevelName::join(std::string_view prefix, int number) {
    return std::string(prefix) + "_" + std::to_string(number);
}
