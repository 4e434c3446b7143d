#pragma once
#include <optional>
#include <string_view>

// Whole numbers typed into scene fields: optional sign, digits, surrounding blanks; nothing else.
class IntegerText {
public:
    static std::optional<int> parse(std::string_view text);
};
