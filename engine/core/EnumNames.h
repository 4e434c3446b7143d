#pragma once
#include <string_view>
#include <utility>
#include <vector>

// Specialise for an enumeration whose values scene files may give by name:
//   template <> struct EnumNames<AdType> { static std::vector<std::pair<std::string_view, AdType>> all() {...} };
template <class E>
struct EnumNames {
    static std::vector<std::pair<std::string_view, E>> all() { return {}; }
};
