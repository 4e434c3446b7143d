#pragma once
#include "engine/core/EnumNames.h"

#include <string_view>

// The kind of configuration document applied next: the shipped copy, the online game document, the account
// document. The values are those the documents' operators use.
enum class XML { Local = 0, Global = 1, AGlobal = 2 };

template <>
struct EnumNames<XML> {
    static std::vector<std::pair<std::string_view, XML>> all() {
        return {{"Local", XML::Local}, {"Global", XML::Global}, {"AGlobal", XML::AGlobal}};
    }
};

inline std::string_view kindName(XML kind) {
    for (const auto& [name, value] : EnumNames<XML>::all())
        if (value == kind) return name;
    return "?";
}
