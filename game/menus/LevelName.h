#pragma once
#include <optional>
#include <string>
#include <string_view>

// The names of framework levels: prefix + "_" + the 1-based level number ("AirportLevel_3", "Level_2").
// A level button, its scene, its star key and its completion key all use this form.
class LevelName {
public:
    // The part before the first "_" (the whole name when there is none).
    static std::string prefix(std::string_view name);
    // The whole number between the first and the second "_"; none when that part is not one.
    static std::optional<int> number(std::string_view name);
    static std::string join(std::string_view prefix, int number);
};
