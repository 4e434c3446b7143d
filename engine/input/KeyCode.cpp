/*
 * Builds the table of key names from the same macro list as the enum, so a key's index is also its
 * place in the table, and the lookups in both directions rest on that.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, KeyCodes::count> names = {
#define STUNTLINE_KEY_NAME(name) #name,
    STUNTLINE_KEY_CODES(STUNTLINE_KEY_NAME)
#undef STUNTLINE_KEY_NAME
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Tries the names in enum order and returns nullopt when none matches in full, so an empty or
// partial name finds nothing.
std::optional<KeyCode> KeyCodes::fromName(std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (sameIgnoringCase(names[i], name)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodes::name(KeyCode key) { return names[static_cast<size_t>(index(key))]; }

std::vector<std::pair<std::string_view, KeyCode>> EnumNames<KeyCode>::all() {
    std::vector<std::pair<std::string_view, KeyCode>> all;
    for (size_t i = 0; i < names.size(); ++i) all.emplace_back(names[i], static_cast<KeyCode>(i));
    return all;
}
